#pragma once
// An in-memory table the data controls read: named fields and rows of
// texts, with a current record the report moves through.

#include <string>
#include <vector>

#include "documents/report/RLTypes.h"

namespace vero::documents::report {

class TRLDataSet {
 public:
  TRLDataSet() = default;
  explicit TRLDataSet(std::vector<std::string> AFields) : Fields(std::move(AFields)) {}

  std::vector<std::string> Fields;
  std::vector<std::vector<std::string>> Rows;

  void Append(std::vector<std::string> ARow) { Rows.push_back(std::move(ARow)); }
  int RecordCount() const { return static_cast<int>(Rows.size()); }
  // 1-based; 0 before the first record.
  int RecNo() const { return FRecNo; }
  void SetRecNo(int ARecNo) { FRecNo = ARecNo; }
  bool Eof() const { return FRecNo > RecordCount(); }
  // The current record's value of a field; raises for a field not there.
  std::string FieldByName(const std::string& AField) const {
    for (std::size_t i = 0; i < Fields.size(); ++i)
      if (Fields[i] == AField) {
        if (FRecNo < 1 || FRecNo > RecordCount()) return "";
        const auto& row = Rows[static_cast<std::size_t>(FRecNo - 1)];
        return i < row.size() ? row[i] : "";
      }
    throw ERLReportError("Campo não encontrado: " + AField);
  }

 private:
  int FRecNo = 0;
};

}  // namespace vero::documents::report
