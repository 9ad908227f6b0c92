// Rental and partnership income in the host: the statements of real estate rentals (T776) and the
// partnership income forms (T5013), each a repeating form, calculated before the T1's total
// income; the rental statements' capital cost allowance is limited over all of them together. The
// rental statements' net incomes (line 9946) make line 126 and their gross incomes
// (line 8299) line 160; the partnerships' net incomes make the first row of the line-122 worksheet
// of the T1. Each partnership with a kind of activity is filed as a statement of its own.
#include "subsystems/subsystems.h"

#include "member_policy.h"
#include "return_lookups.h"

#include "kv_federal/core/t1/taxdata_t1.h"
#include "kv_federal/rental/t5013/taxdata_t5013.h"
#include "kv_federal/rental/t776/taxdata_t776.h"
#include "kv_federal/slips/t5013/taxdata_slip_t5013.h"

#include <memory>
#include <utility>

namespace kvtax {

namespace {

// The T1 lines of rental and partnership income: the statements' net and gross rents join lines 126
// and 160, the partnerships' income the first partnership row of line 122 (fed lines, beside what was
// typed there). A return without the forms leaves the T1 as it is.
// Bound once per return: the statements and partnership forms in copy order.
std::function<void(TaxReturn &)> BindRentalIncome(TaxReturn &ret) {
    auto *t1 = ret.Get<CTaxData_T1>("T1");
    if (!t1)
        return {};
    const std::vector<FormInstance *> rentalForms = ret.FindAll("T776");
    const std::vector<FormInstance *> partnershipForms = ret.FindAll("T5013");
    if (rentalForms.empty() && partnershipForms.empty())
        return {};
    std::vector<const CTaxData_T776 *> rentals;
    for (FormInstance *fi : rentalForms)
        if (const auto *s = detail::FormAs<CTaxData_T776>(fi->form.get()))
            rentals.push_back(s);
    std::vector<const CTaxData_T5013 *> partnerships;
    for (FormInstance *fi : partnershipForms)
        if (const auto *f = detail::FormAs<CTaxData_T5013>(fi->form.get()))
            partnerships.push_back(f);
    return [t1, rentals = std::move(rentals), partnerships = std::move(partnerships),
            anyRental = !rentalForms.empty(), anyPartnership = !partnershipForms.empty()](TaxReturn &) {
        if (anyRental) {
            double net = 0.0, gross = 0.0;
            for (const CTaxData_T776 *s : rentals) {
                net += s->fld_9946.m_dValue;
                gross += s->fld_property_total_income.m_dValue;
            }
            t1->fld_126.m_dValue += net;
            t1->fld_160.m_dValue += gross;
        }
        if (anyPartnership) {
            // Every partnership in use, whatever its activity; the T1 adds its other rows to line 122.
            double net = 0.0;
            for (const CTaxData_T5013 *f : partnerships) {
                net += f->m_dRentalNet + f->m_dBusinessNet + f->m_dProfessionalNet + f->m_dCommissionNet +
                       f->m_dFarmingNet + f->m_dFishingNet;
            }
            t1->fld_partnership_1.m_dValue += net;
            t1->fld_partnership_specify_1 = "Form T5013";
        }
    };
}

// The capital cost allowance of rental property may not make or increase a rental loss, counted
// over all the taxpayer's rental properties together rather than statement by statement (Income Tax
// Regulations 1100(11)): the rental incomes and losses before the allowance are combined first. Each
// statement the taxpayer claims the allowance on (sole or co-owned) adds its income before the
// allowance (line 9936's third subtotal, a co-owner's share); a partnership's statement claims the
// partnership's allowance against the partnership's own income, and adds the taxpayer's share of its
// result (line 9946), as the rental income of partnership forms (T5013) and of T5013 slips (box 23)
// adds the taxpayer's share of a partnership's rental income or loss. When the combined income covers the
// allowance the statements allow, each claims all of its own; when it covers part, each claims that part of
// its own (in proportion); when there is none, none is claimed. Each statement is given its limit and
// calculated again. The statements were calculated just before (their incomes before the allowance and their
// allowances do not depend on the limit). Bound once per return: the statements in copy order.
std::function<void(TaxReturn &)> BindRentalCCALimits(TaxReturn &ret) {
    struct Statement {
        FormInstance *fi;
        CTaxData_T776 *s;
    };
    std::vector<Statement> statements;
    for (FormInstance *fi : ret.FindAll("T776"))
        if (auto *s = fi->As<CTaxData_T776>())
            statements.push_back({fi, s});
    if (statements.empty())
        return {};
    std::vector<const double *> partnershipRental;
    for (const CTaxData_T5013 *f : FormsOf<CTaxData_T5013>(ret, "T5013"))
        partnershipRental.push_back(&f->m_dRentalNet);
    std::vector<const CFloatField *> slipRental;
    for (FormInstance *fi : ret.FindAll("T5013", FormFamily::Slip))
        if (const auto *slip = fi->As<TaxData_Slip_T5013>())
            slipRental.push_back(&slip->box_23);
    return [statements = std::move(statements), partnershipRental = std::move(partnershipRental),
            slipRental = std::move(slipRental)](TaxReturn &) {
        double combined = 0.0, allowed = 0.0;
        for (const double *net : partnershipRental)
            combined += *net;
        for (const CFloatField *box : slipRental)
            combined += box->m_dValue;
        for (const Statement &st : statements) {
            if (st.s->IsPartnership()) {
                // A statement that became a partnership's since the host gave it a limit is
                // worked out on the partnership's own income again.
                if (st.s->m_dCCALimit >= 0.0 &&
                    HostMaySet(*st.fi, !st.fi->userMembers.empty(), "m_dCCALimit")) {
                    st.s->m_dCCALimit = CTaxData_T776_Members{}.m_dCCALimit;
                    st.s->Calculate01();
                }
                combined += st.s->fld_9946.m_dValue;
            } else {
                combined += st.s->fld_subtotal_3.m_dValue;
                allowed += st.s->AllowedCCA();
            }
        }
        for (const Statement &st : statements) {
            if (st.s->IsPartnership())
                continue;
            const double own = st.s->AllowedCCA();
            double limit = 0.0;
            if (combined <= 0.0 || allowed <= 0.0)
                limit = 0.0;
            else if (combined >= allowed)
                limit = own;
            else
                limit = own == allowed ? combined : own * combined / allowed;
            SetHostMember(*st.fi, "m_dCCALimit", st.s->m_dCCALimit, limit);
            st.s->Calculate01();
        }
    };
}

// What the statement's own calculation (Calculate01) fills, which the limits run again: area A's
// columns 5 to 10 and its total, the rental portions of areas B to E and their totals, the co-owners'
// names, percentages and net incomes, the personal portions, and the statement's lines.
std::vector<std::string> RentalStatementWrites() {
    std::vector<std::string> writes = {"T776.m_dCCALimit"};
    auto add = [&](const std::string &key) { writes.push_back("T776." + key); };
    for (int row = 1; row <= 11; ++row)
        for (int column = 5; column <= 10; ++column)
            add("fld_a_" + std::to_string(column) + "_" + std::to_string(row));
    for (const char *area : {"b", "c", "d", "e"})
        for (int row = 1; row <= 5; ++row)
            add(std::string("fld_") + area + "_5_" + std::to_string(row));
    for (int row = 1; row <= 4; ++row)
        for (const char *column : {"fld_coowner_name_", "fld_coowner_percent_", "fld_coowner_netincome_"})
            add(column + std::to_string(row));
    for (int line = 1; line <= 14; ++line)
        add("fld_personalexp_" + std::to_string(line));
    for (const char *key : {"fld_a_9_12", "fld_ownership_percent", "fld_property_rent",
                            "fld_property_total_income", "fld_pportion_percent", "fld_expense_14", "fld_b",
                            "fld_9369", "fld_c", "fld_9945", "fld_subtotal_1", "fld_9947", "fld_subtotal_2",
                            "fld_subtotal_3", "fld_9936", "fld_d", "fld_yourshare_d", "fld_9943", "fld_9946"})
        add(key);
    return writes;
}

// Each partnership with a kind of activity is a statement of its own; the form's WriteNetfile files
// nothing.
void FilePartnerships(CTaxData_Form &form, unsigned char mode, NetfileGenObjParamStru &param) {
    auto *f = dynamic_cast<CTaxData_T5013 *>(&form);
    if (!f)
        return;
    for (int index = 0; index < CTaxData_T5013::PARTNERSHIPS; ++index)
        if (f->IsThisSFD(index))
            f->ConvertToNetfile(mode, index, param);
}

} // namespace

void RegisterRental(HostEntries &e) {
    e.Subsystem("rental");
    FormDef rental = MakeForm<CTaxData_T776>(FORMTYPE_T776, false, kMaxStatementsPerKind);
    rental.members = {Member("m_dCCALimit", &CTaxData_T776::m_dCCALimit)};
    e.Form(std::move(rental), FileOrder::Schedules);
    FormDef partnership = MakeForm<CTaxData_T5013>(FORMTYPE_T5013, false, kMaxPartnershipForms);
    partnership.members = {ProvinceMember(&CTaxData_T5013::m_nProvince)};
    partnership.file = FilePartnerships;
    e.Form(std::move(partnership), FileOrder::Schedules);

    e.Step(Phase::Facts, ProvinceOfReturn("partnership-facts", {"T5013"}));
    e.Step(Phase::Income, Call("T776", "Calculate01", &CTaxData_T776::Calculate01));
    e.Step(Phase::Income, Call("T5013", "Calculate01", &CTaxData_T5013::Calculate01));
    e.Step(Phase::Income,
           HostBound("rental-cca-limits", BindRentalCCALimits,
                     {"T776.*", "T5013.m_dRentalNet", "T5013.box_23"}, RentalStatementWrites()));
    e.Step(Phase::Income,
           HostBound("rental-income", BindRentalIncome, {"T776.*", "T5013.*"},
                     {"T1.fld_partnership_specify_1"}, {"T1.fld_126", "T1.fld_160", "T1.fld_partnership_1"}));
}

} // namespace kvtax
