#pragma once
// The NCM goods-classification table: validation, descriptions, searches
// by code and by description, export. The table comes from the host, from
// a cache file or from the foreign-trade portal's JSON download, on the
// first look-up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::services {

class EVozuNcmException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

// Scheme and host of the portal; tests point it at their stand-in.
std::string HostNCM();
void RedirecionarHostNCM(std::string baseTeste);

class TVozuNCM {
 public:
  int32_t AnoAto = 0;
  std::string CodigoNcm;
  vero::rtl::TDateTime DataFim = 0;
  vero::rtl::TDateTime DataInicio = 0;
  std::string DescricaoNcm;
  std::string NumeroAto;
  std::string TipoAto;

  void Assign(const TVozuNCM& o) { *this = o; }
};

class TVozuNCMsList {
 public:
  TVozuNCM& New();
  TVozuNCM& AdicionarCopia(const TVozuNCM& n);
  int Count() const { return static_cast<int>(fItems.size()); }
  TVozuNCM& operator[](int i) const { return *fItems.at(static_cast<std::size_t>(i)); }
  void Clear();
  void OrdenarPorCodigo();
  void OrdenarPorDescricao();
  int LocalizarCodigo(const std::string& codigo, bool exato = true);
  int LocalizarDescricao(const std::string& texto, bool exato = true);
  void SalvarEmStringList(vero::rtl::TStringList& linhas, char separador, char aspas) const;
  void SalvarEmArquivo(const std::string& arquivo, char separador) const;

 private:
  std::vector<std::unique_ptr<TVozuNCM>> fItems;
  int fOrdem = 0;  // 0 unsorted, 1 by code, 2 by description
};

using TVozuNCMGetJson = std::function<void(std::string& aJson)>;

class TVozuNCMs : public vero::foundation::TVozuHTTP {
 public:
  explicit TVozuNCMs(vero::rtl::TComponent* owner = nullptr);
  ~TVozuNCMs() override;

  std::string UrlConsulta;
  std::string CacheArquivo = "VozuNCM.json";
  int32_t CacheDiasValidade = 0;
  std::function<void(TVozuNCMs& sender)> OnBuscaEfetuada;
  TVozuNCMGetJson OnGetJson;

  TVozuNCMsList NCMs;
  TVozuNCMsList NCMsFiltrados;
  vero::rtl::TDateTime DataUltimaAtualizacao = 0;

  bool GetRespIsUTF8() override { return true; }
  std::string GetCacheArquivo();

  bool Validar(const std::string& codigo);
  std::string DescricaoNcm(const std::string& aCodigoNcm);
  int32_t BuscarPorCodigo(const std::string& codigo, bool exato = false);
  // Kind: 0 begins with, 2 ends with, any other value contains.
  int32_t BuscarPorDescricao(const std::string& texto, uint8_t tipo = 0);
  void ObterNCMs(bool apagarCache = false);

 private:
  void LimparListas();
  void CarregarListaNCMs();
  std::string CarregarCache();
  void SalvarCache(const std::string& texto);
  std::string DownloadArquivo();
  std::string UnZipHttpDoc();
  void CarregarJSON(const std::string& texto);
};

// The date rule of the table's texts: more than ten characters are reduced
// to their digits, eight of which become dd/mm/yyyy.
std::string TratarCampoData(const std::string& texto);
// HTML tags removed, then leading blanks, quotes, hyphens and points.
std::string LimparDescricao(const std::string& texto);

}  // namespace vero::services
