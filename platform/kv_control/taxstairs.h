// A tax-bracket table: levels of (threshold, rate, base tax) in ascending order of threshold.
// The federal schedule and the provincial modules each keep one.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

struct STRUCT_TAX_STAIRS_LEVEL {
    double dThreshold; // income from which the level applies
    double dRate;      // rate on the income above the threshold
    double dBaseTax;   // tax on the threshold itself
};

struct STRUCT_TAX_STAIRS_JURISDICTION {
    STRUCT_TAX_STAIRS_JURISDICTION() = default;
    ~STRUCT_TAX_STAIRS_JURISDICTION() = default;
    STRUCT_TAX_STAIRS_JURISDICTION(const STRUCT_TAX_STAIRS_JURISDICTION &) = default;
    STRUCT_TAX_STAIRS_JURISDICTION &operator=(const STRUCT_TAX_STAIRS_JURISDICTION &) = default;

    // Appends a level; levels are added from the lowest threshold up.
    void addLevel(double threshold, double rate, double baseTax);
    bool IsEmpty() const { return m_levels.empty(); }
    int GetLevelCount() const { return static_cast<int>(m_levels.size()); }
    // The level at 0-based index i, or nullptr when i is outside the table.
    const STRUCT_TAX_STAIRS_LEVEL *GetLevel(int i) const;
    void RemoveAll() { m_levels.clear(); }

    // Writes the threshold, rate and base tax of the level that holds the income. An income
    // exactly at a threshold belongs to the level below it; an income at or below the first
    // threshold belongs to the first level. An empty table writes zeros.
    // Inline: every calculation of a return runs it.
    void CalcAlgoForSetFieldsToCalcTax(double income, double &threshold, double &rate,
                                       double &baseTax) const {
        const int i = FindLevel(income);
        if (i < 0) {
            threshold = rate = baseTax = 0.0;
            return;
        }
        const STRUCT_TAX_STAIRS_LEVEL &lv = m_levels[static_cast<std::size_t>(i)];
        threshold = lv.dThreshold;
        rate = lv.dRate;
        baseTax = lv.dBaseTax;
    }
    // The tax on an income by the table: the base tax of its level plus the rate on the part
    // above the threshold (0 for an empty table).
    double CalcTax(double income) const;
    // The spouse's taxable income as the spousal transfer uses it: the income itself when it is
    // within the first level, otherwise the tax on it divided by the first level's rate (the
    // income that the first rate alone would tax as much). An empty table, or a first rate of 0,
    // gives the income unchanged.
    double CalcAlgoForSpouseF260S2(double income) const;
    // Appends the threshold of every level, in table order.
    void GetIncomeThresholds(std::list<double> &thresholds) const;

private:
    // The highest level whose threshold lies strictly below the income; the first level when
    // none does. -1 for an empty table.
    int FindLevel(double income) const {
        const std::size_t count = m_levels.size();
        if (count == 0)
            return -1;
        std::size_t found = 0;
        for (std::size_t i = 1; i < count && income > m_levels[i].dThreshold; ++i)
            found = i;
        return static_cast<int>(found);
    }

    std::vector<STRUCT_TAX_STAIRS_LEVEL> m_levels;
};
