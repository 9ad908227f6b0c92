// The identification records of a filed statement (business, professional, commission, rental,
// partnership, farming, fishing, AgriStability and employment-expense statements). A statement is
// filed as a group: in the text stream a run of identification records opens it and its line
// records follow; in the XML stream an "sfd:" container opens with identification elements, holds
// the line elements and is closed after them. Each statement composes its header from the records
// below in its own order and under its own conditions; its line records go through
// CNetfileWriter as every form's do.
//
// Text records are a segment tag, elements each preceded by "*", then "!". Each text record is
// written only when the text stream is open and then adds one to the record counter; none enters
// the map of filed lines. XML elements are written only when the XML stream is open and are never
// counted. Texts placed in a text record lose "*" and "!" (the record delimiters), and XML texts are
// escaped, so no text of a statement can change the structure of either stream. Both are formatted
// into the parameter block's buffers, as CNetfileWriter's records are, so the two keep their order.
#pragma once

#include "kv_federal/core/netfile.h"

#include <cstdint>

// The business-type code a statement's "TIA*BTC**n!" record carries.
enum ENUMTYPE_BTC {
    BTC_RENTAL = 1,
    BTC_BUSINESS = 2, // also commission income
    BTC_PROFESSIONAL = 3,
    BTC_FISHING = 4,
    BTC_FARMING = 5,
    BTC_AGRISTABILITY = 6, // farming under AgriStability and AgriInvest
};

// A percentage times a factor (100 or 10000) as filed: moved 0.000001 away from zero, then
// truncated, so a stored 4.35 files 435 and not 434.
int32_t FiledPercent(double percent, double factor);
// The own percentage of the text header: at most 100 and at least 0.009 away from 100.
bool IsPartOwnedForText(double percent);
// The own percentage of the XML header: below 100 by at least 0.009.
bool IsPartOwnedForXml(double percent);

// The order in which every statement files itself: its text header when the text stream is open,
// its XML header when the XML stream is open, its lines in every case (the map and the counter
// take them even with no stream open), then the XML trailer when the XML stream was open for the
// header.
template <class TextHeader, class XmlHeader, class Lines, class XmlTrailer>
void FileStatement(NetfileGenObjParamStru &param, TextHeader textHeader, XmlHeader xmlHeader, Lines lines,
                   XmlTrailer xmlTrailer) {
    if (param.pEDIFile)
        textHeader();
    FILE *const xml = param.pXMLFile;
    if (xml)
        xmlHeader();
    lines();
    if (xml)
        xmlTrailer();
}

class CStatementRecords {
public:
    explicit CStatementRecords(NetfileGenObjParamStru &param) : m_param(param), m_scope(param) {}

    // --- text stream ---
    // A fixed record written as given ("TIA*EOC**7!", "TIA*ACM**2!", "FGS*F2!" ...).
    void Record(const char *record);
    // "REF*<qualifier>*<value>!" when the value is not empty (length 0); with a width, the value
    // takes exactly that many characters: cut after them, or preceded by blanks when shorter.
    // Returns whether the record was written.
    bool Ref(const char *qualifier, const CString &value, int width = 0);
    // "DTM*<qualifier>*<raw date>!" with the first 8 characters of the date's raw text.
    void Date(const char *qualifier, const COleDateTime &date);
    // The fiscal period: "DTM*193*...!" then "DTM*194*...!".
    void FiscalPeriod(const COleDateTime &begin, const COleDateTime &end);
    // "N1*DH*<name>!", or "N1*DH* !" when the name is empty.
    void Name(const CString &name);
    // The name record of a statement that files its name trimmed: the stored text decides
    // whether there is a name, so a name of blanks files "N1*DH*!" (trimmed, it is empty) and
    // only a name with no character at all files "N1*DH* !".
    void TrimmedName(const CStringField &name);
    // "N3*<street>*<postal code>!" with the raw postal code in 6 characters.
    void Address(const CString &street, const CString &postcodeText);
    // "TIA*BTC**<code>!".
    void BusinessType(ENUMTYPE_BTC code);
    // "TIA*FYB**1!": the final year of the business.
    void FinalYear();
    // "TIA*PSB*****%04d!" with the own percentage times 100.
    void OwnPercent(double percent);
    // A co-owner or partner group, five records: "FGS*P<n>!" with n the number of groups written
    // by this object so far, this one included; "N1*2K**50*<number>!" with the partner's
    // identification number in exactly 8 characters (its first 8, blanks before a shorter text),
    // or "N1*2K**50*00000000!" when the number is empty; "IN2*02*<first>!" and "IN2*05*<last>!"
    // (a name that is empty is written as one blank); "TIA*POP*****%06ld!" with the percentage
    // times 10000. The caller decides which rows have a group, passes a name it files as blank
    // and a number it files as zeros as an empty text, and a business partner's name as the last
    // name.
    // A percentage its record cannot hold is reported to the block's problem list under the
    // field's key (FiledPercentOf).
    void CoOwnerGroup(const CString &firstName, const CString &lastName, const CFloatField &percent,
                      const CString &partnerNumber = CString());

    // --- XML stream ---
    void XmlOpen(const char *tag);
    void XmlClose(const char *tag);
    // One element with its text, written whatever the text.
    void XmlTag(const char *tag, const CString &text);
    // One element, only when the text is not empty (length 0).
    void XmlTagIfNotEmpty(const char *tag, const CString &text);
    void XmlTagForLong(const char *tag, long value);
    // The fiscal period: "sfd:FiscalPeriodStartDate" and "sfd:FiscalPeriodEndDate".
    void XmlFiscalPeriod(const COleDateTime &begin, const COleDateTime &end);
    // <container><comm:BusinessAddressStreetText/><comm:AddressPostalCode/></container> with the
    // street as given and the raw postal code.
    void XmlAddress(const char *container, const CString &street, const CString &postcodeText);
    // "sfd:BusinessOwnershipPercent" with "%04d" of the own percentage times 100.
    void XmlOwnPercent(double percent);
    // "sfd:FinalBusinessYearIndicator" with "1".
    void XmlFinalYear();
    // One "sfd:PartnerCoOwnerData": the names in "sfd:PartnerName" ("comm:GivenName" left out when
    // givenOnlyIfNotEmpty is set and the first name is empty; "comm:FamilyName" always), the
    // partner's identification number in "sfd:PartnerPIN" when it is not empty, then
    // "sfd:PartnerBusinessOwnershipPercent" with "%d" of the percentage times 10000.
    void XmlPartner(const CString &firstName, const CString &lastName, const CFloatField &percent,
                    bool givenOnlyIfNotEmpty = false, const CString &partnerNumber = CString());

    // --- amounts of records of their own ---
    // The field's percentage times factor (100 or 10000) as filed (FiledPercent). A value that
    // does not fit 32 bits is reported to the block's problem list under the field's key (and
    // gives the nearest limit, which the host never files).
    int32_t FiledPercentOf(const CFloatField &percent, double factor);
    // The field's amount truncated toward zero (a count of years, a district number), reported
    // in the same way.
    int32_t FiledWhole(const CFloatField &field);
    NetfileGenObjParamStru &Param() { return m_param; }

private:
    // Writes one text record (when the text stream is open) and counts it.
    void Text(const std::string &record);

    NetfileGenObjParamStru &m_param;
    NetfileWriterScope m_scope; // the records collect in the block's buffers while this is alive
    int m_nGroups = 0;
};
