// The adjustment request: asks for the reassessment of a return already assessed. It holds the
// identification, an optional authorised representative, up to six changed lines with their
// previous and revised amounts, three lines of explanation, the date and two telephones. Its one
// calculation fills the sign and size of the change on each line; it files nothing.
#pragma once

#include "kv_control/taxdata_form.h"

class CTaxData_T1ADJ : public CTaxData_Form {
public:
    static constexpr int kRows = 6;

    CTaxData_T1ADJ();
    CTaxData_T1ADJ(const CTaxData_T1ADJ &o);
    CTaxData_T1ADJ &operator=(const CTaxData_T1ADJ &o);
    ~CTaxData_T1ADJ() override;

    // For each changed line: the size of the change (never negative) and its sign ("+", "-",
    // or empty when the change is below 0.009). Returns 0.
    int Calculate01();

    // Fields, in registration order (the order of the return file).
    // fld_bSameAddr: 0 same address as on the return, 1 the address below.
    // fld_T1013Before: 0 letter of authorisation submitted previously, 1 attached.
    CStringField fld_SIN{"", 20};
    CStringField fld_year{"", 10};
    CStringField fld_name{"", 160};
    CIntField fld_bSameAddr{0, FIELD_ATTR_NORMAL};
    CStringField fld_addr_1{"", 80};
    CStringField fld_addr_2{"", 80};
    CStringField fld_PreparerName{"", 80};
    CStringField fld_PreparerAddr_1{"", 80};
    CStringField fld_PreparerAddr_2{"", 80};
    CIntField fld_T1013Before{0, FIELD_ATTR_NORMAL};
    CStringField fld_linenum_1{"", 20};
    CStringField fld_linename_1{"", 80};
    CFloatField fld_previousamt_1{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_diffsign_1{"", 2};
    CFloatField fld_diffamt_1{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CFloatField fld_revisedamt_1{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_linenum_2{"", 20};
    CStringField fld_linename_2{"", 80};
    CFloatField fld_previousamt_2{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_diffsign_2{"", 2};
    CFloatField fld_diffamt_2{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CFloatField fld_revisedamt_2{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_linenum_3{"", 20};
    CStringField fld_linename_3{"", 80};
    CFloatField fld_previousamt_3{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_diffsign_3{"", 2};
    CFloatField fld_diffamt_3{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CFloatField fld_revisedamt_3{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_linenum_4{"", 20};
    CStringField fld_linename_4{"", 80};
    CFloatField fld_previousamt_4{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_diffsign_4{"", 2};
    CFloatField fld_diffamt_4{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CFloatField fld_revisedamt_4{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_linenum_5{"", 20};
    CStringField fld_linename_5{"", 80};
    CFloatField fld_previousamt_5{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_diffsign_5{"", 2};
    CFloatField fld_diffamt_5{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CFloatField fld_revisedamt_5{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_linenum_6{"", 20};
    CStringField fld_linename_6{"", 80};
    CFloatField fld_previousamt_6{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_diffsign_6{"", 2};
    CFloatField fld_diffamt_6{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CFloatField fld_revisedamt_6{false, 0.0, 0, false, FIELD_ATTR_NORMAL, 0, 0x10000u};
    CStringField fld_explain_1{"", 180};
    CStringField fld_explain_2{"", 180};
    CStringField fld_explain_3{"", 180};
    CDateField fld_date{FIELD_ATTR_NORMAL};
    CStringField fld_homephone{"(000)-0000000", 20};
    CStringField fld_busiphone{"(000)-0000000", 20};

private:
    // Registers every field in file order; run by the constructor and the copy constructor.
    void RegisterFields();
};
