#pragma once
// A small reader of the official schema packages for the code-table
// cross-checks: which values (xs:enumeration) or forms (xs:pattern) a
// package allows for an element or attribute.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vero::documents::teste {

struct TDominioXsd {
  std::set<std::string> Valores;   // union of the enumerations found
  std::vector<std::string> Padroes;  // patterns of the places without enumeration
  int Ocorrencias = 0;             // places that matched the query
};

class TPacoteXsd {
 public:
  // Reads every *.xsd of the folder; files that are not well-formed are
  // skipped (one package ships such a file).
  explicit TPacoteXsd(const std::string& pasta);
  ~TPacoteXsd();

  // Every element or attribute named `nome`, restricted to those below an
  // element or complex type named `dentro` when it is given ("/ide": whose
  // parent is ide).
  TDominioXsd Dominio(std::string_view nome, std::string_view dentro = {}) const;
  // Names of the package's files.
  const std::vector<std::string>& Arquivos() const { return arquivos_; }

  // The package of a folder relative to the test data, read once.
  static const TPacoteXsd& De(const std::string& relativo);

 private:
  struct TRestricao {
    std::string Base;
    std::vector<std::string> Valores;
    std::vector<std::string> Padroes;
  };
  struct TOcorrencia {
    std::string Nome;
    std::vector<std::string> Ancestrais;
    std::string Tipo;  // type attribute or restriction base
    TRestricao Propria;
    std::string Arquivo;
  };
  void Ler(const std::string& caminho, const std::string& arquivo);
  void Resolver(const TOcorrencia& o, TDominioXsd& d) const;
  const TRestricao* Tipo(const std::string& nome, const std::string& arquivo) const;

  std::vector<std::string> arquivos_;
  std::vector<TOcorrencia> ocorrencias_;
  std::multimap<std::string, std::pair<std::string, TRestricao>> tipos_;  // name -> (file, restriction)
};

// True when the XML Schema pattern matches the whole text.
bool CasaPadraoXsd(const std::string& padrao, const std::string& texto);

}  // namespace vero::documents::teste
