// The headings of the Schedule 8 pages (their controls bind from the rows of their templates).
#include "kv_federal/schedules/sch8/sch8_page_tables.h"

namespace sch8pages {

using t1pages::T1PageBind;
using t1pages::T1PageCtrl;

const Heading kSch8Tab1Headings[] = {
    {11335, 14, 1}, {11338, 14, 0}, {11343, 14, 0}, {11345, 14, 0},
    {11348, 18, 0}, {11349, 18, 0}, {11356, 16, 0},
};
const int kSch8Tab1HeadingsCount = static_cast<int>(sizeof(kSch8Tab1Headings) / sizeof(kSch8Tab1Headings[0]));

const Heading kSch8_14Tab1Headings[] = {
    {11330, 16, 0},
    {11337, 18, 0},
};
const int kSch8_14Tab1HeadingsCount =
    static_cast<int>(sizeof(kSch8_14Tab1Headings) / sizeof(kSch8_14Tab1Headings[0]));

const Heading kSch8_14Tab2Headings[] = {
    {11340, 18, 0},
    {11344, 18, 0},
    {11352, 14, 1},
};
const int kSch8_14Tab2HeadingsCount =
    static_cast<int>(sizeof(kSch8_14Tab2Headings) / sizeof(kSch8_14Tab2Headings[0]));

const Heading kSch8_14Tab3Headings[] = {
    {11354, 18, 0}, {11369, 18, 0}, {11359, 14, 1}, {11361, 14, 1}, {11363, 14, 1},
    {11374, 14, 1}, {11382, 14, 1}, {11384, 14, 1}, {11386, 14, 1}, {11365, 14, 0},
    {11367, 14, 0}, {11398, 14, 0}, {11400, 14, 0},
};
const int kSch8_14Tab3HeadingsCount =
    static_cast<int>(sizeof(kSch8_14Tab3Headings) / sizeof(kSch8_14Tab3Headings[0]));

} // namespace sch8pages
