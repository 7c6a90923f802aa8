#pragma once
// Named values that can be saved to and read back from a name=value file.

#include <memory>
#include <string>
#include <vector>

namespace vero::foundation {

class TVozuInformacao {
 public:
  TVozuInformacao() = default;

  // Number of implied decimals of AsFloat.
  int Decimais = 2;
  std::string Nome;

  const std::string& GetAsString() const { return fAsString; }
  void SetAsString(const std::string& value) { fAsString = value; }
  const std::string& AsString() const { return fAsString; }
  // The trimmed value as an integer; 0 when it is not one.
  int AsInteger() const;
  // The value's digits with Decimais implied decimals ("1.234,56" and
  // "123456" are both 1234.56 with 2); 0 when it is not a number.
  double AsFloat() const;

 private:
  std::string fAsString;
};

class TVozuInformacoes {
 public:
  TVozuInformacoes() = default;
  TVozuInformacoes(const TVozuInformacoes&) = delete;
  TVozuInformacoes& operator=(const TVozuInformacoes&) = delete;

  int Count() const { return static_cast<int>(fItems.size()); }
  TVozuInformacao* Items(int index) const;
  TVozuInformacao* operator[](int index) const { return Items(index); }
  void Delete(int index);
  void Clear() { fItems.clear(); }

  // First item of that name (case-insensitive), or nullptr.
  TVozuInformacao* FindCampo(const std::string& nome) const;
  // As FindCampo; an absent name raises "Campo \"<nome>\" não encontrado.".
  TVozuInformacao* GetCampo(const std::string& nome) const;
  TVozuInformacao* NovoCampo();
  // Sets the value of the item of that name, appending one when absent.
  TVozuInformacao* AddCampo(const std::string& nome, const std::string& valor);

  // One name=value line per item, CR LF.
  void SaveToFile(const std::string& fileName) const;
  void LoadFromFile(const std::string& fileName);

 private:
  std::vector<std::unique_ptr<TVozuInformacao>> fItems;
};

}  // namespace vero::foundation
