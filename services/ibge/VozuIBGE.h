#pragma once
// The table of the states and municipalities with their statistics-institute
// codes, fetched state by state from the institute's locality API and kept
// in a cache file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::services {

class EVozuIBGEException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

// Scheme and host of the locality API; tests point it at their stand-in.
std::string HostIBGE();
void RedirecionarHostIBGE(std::string baseTeste);

class TVozuIBGEUF {
 public:
  bool CidadesCarregadas = false;
  double Area = 0;
  std::string RegiaoSigla;
  int32_t CodUF = 0;
  std::string Nome;
  int32_t Reservado = 0;
  std::string Regiao;
  std::string UF;

  void Clear() { *this = TVozuIBGEUF{}; }
  std::string GetAsString() const;
  // Raises EVozuIBGEException for a line of the wrong shape.
  void SetAsString(const std::string& linha);
};

class TVozuIBGECidade {
 public:
  int32_t CodMunicipio = 0;
  std::string Municipio;
  int32_t CodUF = 0;
  std::string NomePesquisa;
  std::string UF;
  double Area = 0;
  int32_t Reservado = 0;

  // Every field but NomePesquisa.
  void Assign(const TVozuIBGECidade& c);
  std::string GetAsString() const;
  void SetAsString(const std::string& linha);
};

class TVozuIBGEUFs {
 public:
  TVozuIBGEUF& New();
  void Add(std::unique_ptr<TVozuIBGEUF> uf);
  int Count() const { return static_cast<int>(fItems.size()); }
  TVozuIBGEUF& operator[](int i) const { return *fItems.at(static_cast<std::size_t>(i)); }
  void Clear();
  int FindByCodUF(int32_t codUF);
  int FindByUF(const std::string& uf) const;
  int UFToCodUF(const std::string& uf) const;

 private:
  std::vector<std::unique_ptr<TVozuIBGEUF>> fItems;
  int fOrdem = 0;
};

class TVozuIBGECidades {
 public:
  TVozuIBGECidade& New();
  void Add(std::unique_ptr<TVozuIBGECidade> c);
  // A copy of the municipality.
  TVozuIBGECidade& AddCidade(const TVozuIBGECidade& c);
  int Count() const { return static_cast<int>(fItems.size()); }
  TVozuIBGECidade& operator[](int i) const { return *fItems.at(static_cast<std::size_t>(i)); }
  void Clear();
  // Exact: the first equal, else -1; otherwise the position where it would stand.
  int FindByCodMunicipio(int32_t cod, bool exato = true);
  int FindByNome(const std::string& chave, bool exato = true);

 private:
  void OrdenarPorCodigo();
  void OrdenarPorNome();
  std::vector<std::unique_ptr<TVozuIBGECidade>> fItems;
  int fOrdem = 0;
};

// ConteudoCache: the cache's lines; Tratado: the handler did the work.
using TVozuIBGELerGravarCache = std::function<void(vero::rtl::TStringList& ConteudoCache, bool& Tratado)>;

class TVozuIBGE : public vero::foundation::TVozuHTTP {
 public:
  explicit TVozuIBGE(vero::rtl::TComponent* owner = nullptr);
  ~TVozuIBGE() override;

  std::string CacheArquivo = "VozuIBGE.txt";
  int32_t CacheDiasValidade = 0;
  bool IgnorarCaixaEAcentos() const { return fIgnorarCaixaEAcentos; }
  void SetIgnorarCaixaEAcentos(bool valor);
  std::function<void(TVozuIBGE& sender)> OnBuscaEfetuada;
  TVozuIBGELerGravarCache OnGravarCache;
  TVozuIBGELerGravarCache OnLerCache;

  TVozuIBGECidades Cidades;
  TVozuIBGECidades CidadesCache;
  TVozuIBGEUFs UFs;
  bool CacheLido() const { return fCacheLido; }

  std::string GetCacheArquivo();
  int BuscarPorCodigo(int32_t codigo);
  int BuscarPorNome(const std::string& cidade, const std::string& uf = "", bool exata = false);
  int BuscarPorUF(int32_t codUF);
  int UFToCodUF(const std::string& uf);

  void CarregarUFs();
  void CarregarCidadesUF(int32_t codUF);
  void CarregarCidades();
  void LerCache();
  void GravarCache();
  std::string UnZipHttpDoc();

 private:
  std::string Chave(const std::string& nome) const;
  void LerCidades(const std::string& json);
  void Buscar(const std::string& caminho, bool aceitarCompactado);

  bool fIgnorarCaixaEAcentos = false;
  bool fCacheLido = false;
};

}  // namespace vero::services
