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

// Every text of up to four characters from digits, signs, points, blanks and exponents, and longer
// plain and odd numbers: the same double as StrToFloatN, to the bit (the sign of a zero included).
TEST(FieldNumber, AsStrToFloatNToTheBit) {
  std::vector<QByteArray> texts = {"15.3",      "-0.25",    "123456789", "1234567890",  "99999.999",
                                   "-99999.99", "0.000001", "-0",        "-.5",         "5.",
                                   "007",       "1e3",      "nan",       "inf",         "12,5",
                                   "\xff",      "1.2.3",    "--1",       "4.81234567E8"};
  const char alphabet[] = {'0', '1', '9', '-', '+', '.', ' ', 'e', 'E', '7', 'x'};
  std::vector<QByteArray> shorter = {QByteArray()};
  for (int length = 1; length <= 4; ++length) {
    std::vector<QByteArray> longer;
    for (const QByteArray &t : shorter)
      for (char c : alphabet)
        longer.push_back(t + c);
    texts.insert(texts.end(), longer.begin(), longer.end());
    shorter = std::move(longer);
  }
  for (const QByteArray &t : texts) {
    const double fast = skalorin::charts::FieldNumber(t), general = skalorin::sk_common::StrToFloatN(t);
    EXPECT_EQ(std::memcmp(&fast, &general, sizeof fast), 0)
        << "'" << t.toStdString() << "' " << fast << " " << general;
  }
}
