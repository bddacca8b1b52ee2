#pragma once
// The statistics window to a screen reader: the table of figures read row by row, each figure with its
// heading, and the plot as a sentence per game. Both are drawn, so without this a reader finds nothing.
namespace coach {

class TStatisticsForm;

void DescribeStatistics(TStatisticsForm& form);

} // namespace coach
