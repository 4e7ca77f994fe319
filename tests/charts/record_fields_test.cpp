#include "charts/record_fields.h"

#include "model/line_list.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>
#include <vector>

using skalorin::charts::LeadingFields;
using skalorin::model::Fields;

// The fields located up to a last one are those Fields splits, and the count tells as much as
// Fields' does up to one field behind the last: lines of every length around the blocks the
// separators are searched in, separators at both ends, empty fields, other separators.
TEST(LeadingFields, AsFieldsSplitsUpToTheLastField) {
  std::vector<QByteArray> lines = {"", ",", ",,", "a", "a,b", "a,,b,", " 1 , 2 ;3"};
  QByteArray record = "20190512 14:00:00:000,-60,15.2,0,12.5,48.1234567,11.7654321,3.5,true,3,12,0.1,"
                      "12.5,-0.2,15,65,85,3,0,5,0,1.5";
  for (qsizetype cut = 0; cut <= record.size(); cut += 7)
    lines.push_back(record.left(cut));
  for (int n : {15, 16, 17, 63, 64, 65, 127, 128, 129, 200}) {
    QByteArray commas;
    for (int i = 0; i < n; ++i)
      commas += i % 3 == 0 ? ',' : char('a' + i % 26);
    lines.push_back(commas);
    lines.push_back(QByteArray(n, ','));
  }
  LeadingFields leading;
  for (const QByteArray &line : lines)
    for (const char separator : {',', ';'})
      for (const qsizetype last : {0, 1, 3, 14, 20, 21, 40, 100}) {
        const Fields all(line, separator);
        leading.locate(line, separator, last);
        SCOPED_TRACE(line.toStdString() + " last " + std::to_string(last) + " " + separator);
        EXPECT_EQ(leading.size(), std::min(all.size(), last + 2));
        for (qsizetype i = 0; i <= last; ++i)
          EXPECT_EQ(leading[i], all[i]) << "field " << i;
      }
}
