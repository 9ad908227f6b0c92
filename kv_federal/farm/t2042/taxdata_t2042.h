// The statement of farming activities (form T2042): one object per farm the taxpayer reports,
// shared with the spouse when the farm is owned jointly.
//
// The registered fields are listed once, in the field table taxdata_t2042_fields.def, which
// declares and registers them (see kv_control/field_table.h): 473 fields after the sharable
// base's fld_bOverwritePercent, in the order of the statement's record in the return file.
// Copies are member by member and forget nothing; the statement has no plain member.
#pragma once

#include "afx/afx.h"
#include "kv_control/field_table.h"
#include "kv_control/fields.h"
#include "kv_control/taxdata_form.h"

class CTaxData_T2042 final : public CSharableTaxData_Form {
public:
    // The number of the statement's own registered fields (the sharable base adds its box).
    static constexpr int REGISTERED_FIELD_COUNT = 473;

    CTaxData_T2042();
    CTaxData_T2042(const CTaxData_T2042 &other) = default;
    ~CTaxData_T2042() override = default;
    // Assigns a whole statement: the sharable base part, then every field's value, in order.
    CTaxData_T2042 &operator=(const CTaxData_T2042 &other) = default;
    using CSharableTaxData_Form::operator=;

    // The farm name as entered (blanks count) when it holds a character, else the base's name.
    CString GetDisplayName() const override;
    // A farming statement is always carried into next year's return.
    bool ShouldBeImported() const override { return true; }
    // The base's year change; with bClearAll false each Area E row's closing undepreciated
    // capital cost, read before the base's change, becomes next year's opening one. Returns
    // whether a balance is carried so (or the base carried anything).
    bool ChangeToNewYearData(bool bClearAll) override;
    // The own percentage of ownership, which sharing with the spouse's copy keeps or completes.
    double GetOwnPercent() const override { return fld_percentowner.m_dValue; }
    void SetOwnPercent(double d) override { fld_percentowner.m_dValue = d; }
    // Takes the spouse's farming statement (the sharable base's sharing), keeping this
    // statement's first partner row (name, last name, address, percentage) as it was. Another
    // class of form, null or this statement itself: changes nothing. Returns 0.
    int SyncSharedData(CTaxData_Form *pOther) override;

    // Every calculated line: the areas, the allowance table, the vehicle charts, income,
    // expenses, the shares, business use of home and the net income on line 9946. Returns 0.
    int Calculate01();

    // The identification, the address, the period, the accounting method, the supporting
    // fields, the ownership percentages and the partners, then the amounts that could not be
    // filed. Appends one message per problem and returns how many it appended.
    LONG Validate(unsigned char byUnused, CStringList &messages) override;

    // The text header, the XML identification, the amount lines and the XML trailer.
    void WriteNetfile(unsigned char byUnused, NetfileGenObjParamStru &param) override;
    // The 82 amount lines, to both streams, the map and the counter.
    void WriteFreeData(unsigned char byUnused, NetfileGenObjParamStru &param);
    // The street trimmed, then, when the town is not blank, one blank and the town as entered.
    CString getEfileFarmAddress() const;

#define KV_FIELD KV_FIELD_DECLARE
#include "kv_federal/farm/t2042/taxdata_t2042_fields.def"

private:
    void WriteEDIFileHeader(unsigned char byUnused, NetfileGenObjParamStru &param);
    void WriteXmlFileHeader(unsigned char byUnused, NetfileGenObjParamStru &param);
    void WriteXmlFileTrailer(unsigned char byUnused, NetfileGenObjParamStru &param);
};
