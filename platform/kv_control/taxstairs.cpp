#include "kv_control/taxstairs.h"

#include <cstddef>

void STRUCT_TAX_STAIRS_JURISDICTION::addLevel(double threshold, double rate, double baseTax) {
    m_levels.push_back(STRUCT_TAX_STAIRS_LEVEL{threshold, rate, baseTax});
}

const STRUCT_TAX_STAIRS_LEVEL *STRUCT_TAX_STAIRS_JURISDICTION::GetLevel(int i) const {
    if (i < 0 || i >= GetLevelCount())
        return nullptr;
    return &m_levels[static_cast<std::size_t>(i)];
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcTax(double income) const {
    double threshold = 0.0, rate = 0.0, baseTax = 0.0;
    CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, baseTax);
    return baseTax + rate * (income - threshold);
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double income) const {
    if (m_levels.empty())
        return income;
    const double firstRate = m_levels.front().dRate;
    if (FindLevel(income) <= 0 || firstRate == 0.0)
        return income;
    return CalcTax(income) / firstRate;
}

void STRUCT_TAX_STAIRS_JURISDICTION::GetIncomeThresholds(std::list<double> &thresholds) const {
    for (const STRUCT_TAX_STAIRS_LEVEL &lv : m_levels)
        thresholds.push_back(lv.dThreshold);
}
