// Small forms for testing the host's machinery without the library's forms: one field of every
// kind, plain members of every kind, and a form that repeats.
#pragma once

#include "form_registry.h"
#include "host_config.h"

#include "kv_control/t1yesno.h"
#include "kv_control/taxdata_form.h"
#include "kv_federal/core/netfile.h"

class FakeMainForm : public CTaxData_Form {
public:
    FakeMainForm() : CTaxData_Form(FORMTYPE_T1) { Register(); }
    FakeMainForm(const FakeMainForm &o)
        : CTaxData_Form(o), fld_amount(o.fld_amount), fld_rate(o.fld_rate), fld_choice(o.fld_choice),
          fld_box(o.fld_box), fld_name(o.fld_name), fld_date(o.fld_date), fld_total(o.fld_total),
          m_dRate(o.m_dRate), m_bFlag(o.m_bFlag),
          m_nCount(o.m_nCount), m_anCounts{o.m_anCounts[0], o.m_anCounts[1], o.m_anCounts[2]} {
        Register();
    }

    // total = amount * (1 + rate / 100) + the sum of every copy of the repeating form, copied in.
    int Calculate() {
        fld_total = fld_amount.m_dValue * (1.0 + fld_rate.m_dValue / 100.0) + fld_fromCopies.m_dValue;
        ++m_nRuns;
        return 0;
    }

    // One message when the amount is negative.
    LONG Validate(unsigned char mode, CStringList &messages) override {
        m_nValidateMode = mode;
        if (fld_amount.m_dValue >= 0)
            return 0;
        messages.AddTail("The amount is negative.");
        return 1;
    }
    // Asks two questions when the check box is set; 0 at the first one not confirmed.
    LONG Warning() override {
        if (!fld_box.IsChecked())
            return 100;
        CT1YesNoContinueDlg first("Is the box meant to be checked?");
        if (first.DoModal() != IDOK)
            return 0;
        CT1YesNoContinueDlg second("Really?");
        if (second.DoModal() != IDOK)
            return 0;
        return 100;
    }
    // Files the amount and the name.
    void WriteNetfile(unsigned char run, NetfileGenObjParamStru &param) override {
        m_nFilingRun = run;
        CNetfileWriter w(param);
        w.Dollars(101, fld_amount.m_dValue);
        w.FreeText(102, fld_name.m_strValue);
    }

    CFloatField fld_amount{false, 0.0, 101, false, FIELD_ATTR_NORMAL, 0, 0x10000};
    CPercentField fld_rate{false, 0.0, 0, false, FIELD_ATTR_STABLE, 0, 0x10000};
    CIntField fld_choice{0, -1, FIELD_ATTR_STABLE, 0, 0x10000};
    CBoolField fld_box{0, 0, FIELD_ATTR_NORMAL, 0, 0x10000};
    CStringField fld_name{0, "", 12, 0x10000};
    CDateField fld_date{ZeroDate(), false, FIELD_ATTR_NORMAL, 0, 0x10000};
    CFloatField fld_total{false, 0.0, 150, true, FIELD_ATTR_NORMAL, 0, 0x10000};
    CFloatField fld_fromCopies{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000};

    double m_dRate = 0.0;
    bool m_bFlag = false;
    int m_nCount = 0;
    int m_anCounts[3] = {0, 0, 0};
    CFloatField m_wsLine{0.0, 0};
    int m_nRuns = 0;
    int m_nValidateMode = -1;
    int m_nFilingRun = -1;

private:
    void Register() {
        RegisterField(fld_amount, "fld_amount");
        RegisterField(fld_rate, "fld_rate");
        RegisterField(fld_choice, "fld_choice");
        RegisterField(fld_box, "fld_box");
        RegisterField(fld_name, "fld_name");
        RegisterField(fld_date, "fld_date");
        RegisterField(fld_total, "fld_total");
        RegisterField(fld_fromCopies, "fld_fromCopies");
    }
};

class FakeCopyForm : public CTaxData_Form {
public:
    FakeCopyForm() : CTaxData_Form(FORMTYPE_SCH2) {
        RegisterField(fld_value, "fld_value");
        RegisterField(fld_label, "fld_label");
    }
    CFloatField fld_value{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000};
    CStringField fld_label{0, "", 20, 0x10000};
    double m_dShare = 0.0;
};

// A slip that repeats.
class FakeSlip : public CTaxData_Form {
public:
    FakeSlip() : CTaxData_Form(SLIPTYPE_T4) { RegisterField(box_14, "box_14"); }
    CFloatField box_14{false, 0.0, 14, false, FIELD_ATTR_NORMAL, 0, 0x10000};
};

// A summary-like form that takes the main form's fields by key.
class FakeSummaryForm : public CTaxData_Form {
public:
    FakeSummaryForm() : CTaxData_Form(FORMTYPE_T1KS) {
        RegisterField(fld_amount, "fld_amount");
        RegisterField(field_total, "field_total");
        RegisterField(fld_choice, "fld_choice");
        RegisterField(fld_name, "fld_name");
        RegisterField(fld_box, "fld_box");
        RegisterField(field_box, "field_box");
        RegisterField(fld_date, "fld_date");
    }
    CFloatField fld_amount{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000};
    CFloatField field_total{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000};
    CStringField fld_choice{0, "", 12, 0x10000}; // a text where the main form has a number
    CStringField fld_name{0, "", 4, 0x10000};    // shorter than the main form's
    CBoolField fld_box{0, 0, FIELD_ATTR_NORMAL, 0, 0x10000};
    CIntField field_box{0, 0, FIELD_ATTR_NORMAL, 0, 0x10000}; // a whole number where the main form has a box
    CDateField fld_date{ZeroDate(), false, FIELD_ATTR_NORMAL, 0, 0x10000};
};

// MAIN (always present), COPY (up to 3 copies), SUMMARY (always present), and the slip T4 (up
// to 5 copies), whose boxes 14 add up into MAIN's worksheet line.
kvtax::HostConfig MakeFakeConfig();
