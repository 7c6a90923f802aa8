#pragma once
// What the document utilities need of the city-table look-up component:
// searches by city code and by name, the State code of an abbreviation and
// the cache file. The look-up services implement it; the program registers
// the factory at start (the documents layer sits below the services).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vero::documents {

struct TCidadeIBGE {
  int CodUF = 0;
  std::string UF;
  int CodMunicipio = 0;
  std::string Municipio;
  double Area = 0;
};

class ITabelaIBGE {
 public:
  virtual ~ITabelaIBGE() = default;
  virtual std::string CacheArquivo() const = 0;
  virtual void SetCacheArquivo(const std::string& AArquivo) = 0;
  // Each search fills Cidades and answers how many were found.
  virtual int BuscarPorCodigo(int ACodigo) = 0;
  // Raises "Nome do Município deve ser informado" for an empty name and
  // "UF %s não encontrada" for an unknown State.
  virtual int BuscarPorNome(const std::string& ACidade, const std::string& AUF, bool Exata) = 0;
  virtual const std::vector<TCidadeIBGE>& Cidades() const = 0;
  // The IBGE code of the abbreviation; negative when unknown.
  virtual int UFToCodUF(const std::string& AUF) = 0;
};

using TFabricaTabelaIBGE = std::function<std::unique_ptr<ITabelaIBGE>()>;

// The factory of the shared table; replacing it frees a table already made.
void RegistrarFabricaTabelaIBGE(TFabricaTabelaIBGE AFabrica);

}  // namespace vero::documents
