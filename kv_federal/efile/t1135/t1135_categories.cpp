#include "kv_federal/efile/t1135/t1135_categories.h"

namespace {

using C = T1135Column;

const T1135CategoryColumn kFundColumns[] = {
    {"BankName", C::Name, "ForeignFundsBankEntityName"},
    {"Country", C::Country, "ForeignFundsCountryCode"},
    {"Max", C::Max, "ForeignFundsMaximumYearlyHeldAmount"},
    {"End", C::End, "ForeignFundsHeldYearEndAmount"},
    {"Income", C::Income, "ForeignFundsIncomeLossAmount"},
};
const T1135CategoryTotal kFundTotals[] = {
    {"fld_FundEndTotal", C::End, "ForeignFundsTotalHeldYearEndAmount"},
    {"fld_FundIncomeTotal", C::Income, "ForeignFundsTotalIncomeLossAmount"},
};

const T1135CategoryColumn kShareColumns[] = {
    {"CorpName", C::Name, "NonResidentCorporationName"},
    {"Country", C::Country, "NonResidentCorporationCountryCode"},
    {"Max", C::Max, "NonResidentCorporationShareMaximumYearlyCostAmount"},
    {"End", C::End, "NonResidentCorporationShareYearEndCostAmount"},
    {"Income", C::Income, "NonResidentCorporationShareIncomeLossAmount"},
    {"Gain", C::Gain, "NonResidentCorporationShareDispositionGainLossAmount"},
};
const T1135CategoryTotal kShareTotals[] = {
    {"fld_ShareEndTotal", C::End, "NonResidentCorporationShareTotalYearEndCostAmount"},
    {"fld_ShareIncomeTotal", C::Income, "NonResidentCorporationShareTotalIncomeLossAmount"},
    {"fld_ShareGain", C::Gain, "NonResidentCorporationShareTotalDispositionGainLossAmount"},
};

const T1135CategoryColumn kIndebtColumns[] = {
    {"Desc", C::Name, "NonResidentIndebtednessDescription"},
    {"Country", C::Country, "NonResidentIndebtednessCountryCode"},
    {"Max", C::Max, "NonResidentIndebtednessMaximumYearlyCostAmount"},
    {"End", C::End, "NonResidentIndebtednessYearEndCostAmount"},
    {"Income", C::Income, "NonResidentIndebtednessIncomeLossAmount"},
    {"Gain", C::Gain, "NonResidentIndebtednessDispositionGainLossAmount"},
};
const T1135CategoryTotal kIndebtTotals[] = {
    {"fld_IndebtEndTotal", C::End, "NonResidentIndebtednessTotalYearEndCostAmount"},
    {"fld_IndebtIncomeTotal", C::Income, "NonResidentIndebtednessTotalIncomeLossAmount"},
    {"fld_IndebtGain", C::Gain, "NonResidentIndebtednessTotalDispositionGainLossAmount"},
};

const T1135CategoryColumn kInterestColumns[] = {
    {"Desc", C::Name, "NonResidentTrustInterestName"},
    {"Country", C::Country, "NonResidentTrustInterestCountryCode"},
    {"Max", C::Max, "NonResidentTrustInterestMaximumYearlyCostAmount"},
    {"End", C::End, "NonResidentTrustInterestYearEndCostAmount"},
    {"Income", C::Income, "NonResidentTrustInterestIncomeReceivedAmount"},
    {"Capital", C::Capital, "NonResidentTrustInterestCapitalReceivedAmount"},
    {"Gain", C::Gain, "NonResidentTrustInterestDispositionGainLossAmount"},
};
const T1135CategoryTotal kInterestTotals[] = {
    {"fld_InterestEndTotal", C::End, "NonResidentTrustInterestTotalYearEndCostAmount"},
    {"fld_InterestIncomeTotal", C::Income, "NonResidentTrustInterestTotalIncomeReceivedAmount"},
    {"fld_InterestCapitalTotal", C::Capital, "NonResidentTrustInterestTotalCapitalReceivedAmount"},
    {"fld_InterestGain", C::Gain, "NonResidentTrustInterestTotalDispositionGainLossAmount"},
};

const T1135CategoryColumn kPropertyColumns[] = {
    {"Desc", C::Name, "ForeignRealPropertyDescription"},
    {"Country", C::Country, "ForeignRealPropertyCountryCode"},
    {"Max", C::Max, "ForeignRealPropertyMaximumYearlyCostAmount"},
    {"End", C::End, "ForeignRealPropertyYearEndCostAmount"},
    {"Income", C::Income, "ForeignRealPropertyIncomeLossAmount"},
    {"Gain", C::Gain, "ForeignRealPropertyDispositionGainLossAmount"},
};
const T1135CategoryTotal kPropertyTotals[] = {
    {"fld_PropertyEndTotal", C::End, "ForeignRealPropertyTotalYearEndCostAmount"},
    {"fld_PropertyIncomeTotal", C::Income, "ForeignRealPropertyTotalIncomeLossAmount"},
    {"fld_PropertyGain", C::Gain, "ForeignRealPropertyTotalDispositionGainLossAmount"},
};

const T1135CategoryColumn kOtherPropColumns[] = {
    {"Desc", C::Name, "OtherForeignPropertyDescription"},
    {"Country", C::Country, "OtherForeignPropertyCountryCode"},
    {"Max", C::Max, "OtherForeignPropertyMaximumYearlyCostAmount"},
    {"End", C::End, "OtherForeignPropertyYearEndCostAmount"},
    {"Income", C::Income, "OtherForeignPropertyIncomeLossAmount"},
    {"Gain", C::Gain, "OtherForeignPropertyDispositionGainLossAmount"},
};
const T1135CategoryTotal kOtherPropTotals[] = {
    {"fld_OtherPropEndTotal", C::End, "OtherForeignPropertyTotalYearEndCostAmount"},
    {"fld_OtherPropIncomeTotal", C::Income, "OtherForeignPropertyTotalIncomeLossAmount"},
    {"fld_OtherPropGain", C::Gain, "OtherForeignPropertyTotalDispositionGainLossAmount"},
};

const T1135CategoryColumn kPropHeldCANColumns[] = {
    {"Name", C::Name, "CanadianHeldForeignPropertySecurityDealerTrustCompanyName"},
    {"Country", C::Country, "CanadianHeldForeignPropertyCountryCode"},
    {"Max", C::Max, "CanadianHeldForeignPropertyMaximumYearlyFairMarketValueAmount"},
    {"End", C::End, "CanadianHeldForeignPropertyYearEndFairMarketValueAmount"},
    {"Income", C::Income, "CanadianHeldForeignPropertyIncomeLossAmount"},
    {"Gain", C::Gain, "CanadianHeldForeignPropertyDispositionGainLossAmount"},
};
const T1135CategoryTotal kPropHeldCANTotals[] = {
    {"fld_PropHeldCANEndTotal", C::End, "CanadianHeldForeignPropertyTotalYearEndFairMarketValueAmount"},
    {"fld_PropHeldCANIncomeTotal", C::Income, "CanadianHeldForeignPropertyTotalIncomeLossAmount"},
    {"fld_PropHeldCANGain", C::Gain, "CanadianHeldForeignPropertyTotalDispositionGainLossAmount"},
};

template <class T, size_t N> constexpr int Count(const T (&)[N]) {
    return static_cast<int>(N);
}

// Each category starts after the totals of the one before; the first after the 30 fields of the
// identification, the period and the older formats.
constexpr size_t kFund = 30;
constexpr size_t kShare = kFund + 16 * 5 + 2;
constexpr size_t kIndebt = kShare + 32 * 6 + 3;
constexpr size_t kInterest = kIndebt + 8 * 6 + 3;
constexpr size_t kProperty = kInterest + 8 * 7 + 4;
constexpr size_t kOtherProp = kProperty + 16 * 6 + 3;
constexpr size_t kPropHeldCAN = kOtherProp + 16 * 6 + 3;

const T1135Category kCategories[kT1135Categories] = {
    {"Fund", 16, kFund, kFundColumns, Count(kFundColumns), kFundTotals, Count(kFundTotals), "ForeignFunds",
     "ForeignFundsRecord"},
    {"Share", 32, kShare, kShareColumns, Count(kShareColumns), kShareTotals, Count(kShareTotals),
     "NonResidentCorporationShare", "NonResidentCorporationShareRecord"},
    {"Indebt", 8, kIndebt, kIndebtColumns, Count(kIndebtColumns), kIndebtTotals, Count(kIndebtTotals),
     "NonResidentIndebtedness", "NonResidentIndebtednessRecord"},
    {"Interest", 8, kInterest, kInterestColumns, Count(kInterestColumns), kInterestTotals,
     Count(kInterestTotals), "NonResidentTrustInterest", "NonResidentTrustInterestRecord"},
    {"Property", 16, kProperty, kPropertyColumns, Count(kPropertyColumns), kPropertyTotals,
     Count(kPropertyTotals), "ForeignRealProperty", "ForeignRealPropertyRecord"},
    {"OtherProp", 16, kOtherProp, kOtherPropColumns, Count(kOtherPropColumns), kOtherPropTotals,
     Count(kOtherPropTotals), "OtherForeignProperty", "OtherForeignPropertyRecord"},
    {"PropHeldCAN", 24, kPropHeldCAN, kPropHeldCANColumns, Count(kPropHeldCANColumns), kPropHeldCANTotals,
     Count(kPropHeldCANTotals), "CanadianHeldForeignProperty", "CanadianHeldForeignPropertyRecord"},
};
static_assert(kPropHeldCAN + 24 * 6 + 3 == 763, "the categories end before the certification");

} // namespace

const T1135Category *T1135CategoryTable() {
    return kCategories;
}
