#include "services/ncm/VozuNCMs.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/http/HTTPSend.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::services {

namespace {

using nlohmann::json;

constexpr std::string_view kHostNCM = "https://portalunico.siscomex.gov.br";
constexpr std::string_view kCaminhoNCM = "/classif/api/publico/nomenclatura/download/json";

std::mutex gHostMutex;
std::string gBaseTeste;

std::string Texto(const json& o, const char* nome) {
  if (!o.is_object() || !o.contains(nome) || !o[nome].is_string()) return {};
  return o[nome].get<std::string>();
}
int32_t Inteiro(const json& o, const char* nome) {
  if (!o.is_object() || !o.contains(nome)) return 0;
  const json& v = o[nome];
  if (v.is_number_integer()) return v.get<int32_t>();
  if (v.is_string()) return vero::rtl::StrToIntDef(v.get<std::string>(), 0);
  return 0;
}
vero::rtl::TDateTime Data(const std::string& texto) {
  const std::string t = TratarCampoData(texto);
  return t.empty() ? 0 : vero::foundation::TextoParaDataHoraDef(t, 0, "dd/mm/yyyy");
}
std::string Maiusculas(const std::string& s) { return vero::rtl::AnsiUpperCase(s); }

// Parses, renaming an unreadable cache to ".err".
json Ler(const std::string& texto, TVozuNCMs& ncms) {
  try {
    return json::parse(texto);
  } catch (const json::exception&) {
    const std::string cache = ncms.GetCacheArquivo();
    if (!cache.empty() && vero::rtl::FileExists(cache)) {
      const std::string novo = vero::rtl::ChangeFileExt(cache, ".err");
      vero::rtl::DeleteFile(novo);
      vero::rtl::RenameFile(cache, novo);
      throw EVozuNcmException("Cache local invalido. Renomeado para: " + vero::rtl::QuotedStr(novo));
    }
    throw EVozuNcmException("Arquivo Json invalido");
  }
}

}  // namespace

std::string HostNCM() {
  std::lock_guard lock(gHostMutex);
  return gBaseTeste.empty() ? std::string(kHostNCM) : gBaseTeste;
}

void RedirecionarHostNCM(std::string baseTeste) {
  std::lock_guard lock(gHostMutex);
  gBaseTeste = std::move(baseTeste);
}

std::string TratarCampoData(const std::string& texto) {
  const std::string t = vero::rtl::Trim(texto);
  if (t.size() <= 10) return t;
  const std::string d = vero::foundation::OnlyNumber(t);
  if (d.size() == 8) return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
  return d;
}

std::string LimparDescricao(const std::string& texto) {
  if (texto.empty()) return texto;
  std::string r = vero::foundation::StripHTML(texto);
  std::size_t i = 0;
  while (i < r.size() && (r[i] == ' ' || r[i] == '"' || r[i] == '-' || r[i] == '.')) ++i;
  return r.substr(i);
}

TVozuNCM& TVozuNCMsList::New() {
  fItems.push_back(std::make_unique<TVozuNCM>());
  return *fItems.back();
}
TVozuNCM& TVozuNCMsList::AdicionarCopia(const TVozuNCM& n) {
  TVozuNCM& c = New();
  c.Assign(n);
  return c;
}
void TVozuNCMsList::Clear() {
  fItems.clear();
  fOrdem = 0;
}
void TVozuNCMsList::OrdenarPorCodigo() {
  if (fOrdem == 1) return;
  std::stable_sort(fItems.begin(), fItems.end(), [](const auto& a, const auto& b) { return a->CodigoNcm < b->CodigoNcm; });
  fOrdem = 1;
}
void TVozuNCMsList::OrdenarPorDescricao() {
  if (fOrdem == 2) return;
  std::stable_sort(fItems.begin(), fItems.end(), [](const auto& a, const auto& b) {
    return Maiusculas(a->DescricaoNcm) < Maiusculas(b->DescricaoNcm);
  });
  fOrdem = 2;
}
int TVozuNCMsList::LocalizarCodigo(const std::string& codigo, bool exato) {
  if (fItems.empty() || codigo.empty()) return -1;
  OrdenarPorCodigo();
  const auto it = std::lower_bound(fItems.begin(), fItems.end(), codigo,
                                   [](const auto& a, const std::string& c) { return a->CodigoNcm < c; });
  const int i = static_cast<int>(it - fItems.begin());
  if (it != fItems.end() && (*it)->CodigoNcm == codigo) return i;
  return exato ? -1 : i;
}
int TVozuNCMsList::LocalizarDescricao(const std::string& texto, bool exato) {
  if (fItems.empty() || texto.empty()) return -1;
  OrdenarPorDescricao();
  const std::string k = Maiusculas(texto);
  const auto it = std::lower_bound(fItems.begin(), fItems.end(), k,
                                   [](const auto& a, const std::string& c) { return Maiusculas(a->DescricaoNcm) < c; });
  const int i = static_cast<int>(it - fItems.begin());
  if (it != fItems.end() && Maiusculas((*it)->DescricaoNcm) == k) return i;
  return exato ? -1 : i;
}
void TVozuNCMsList::SalvarEmStringList(vero::rtl::TStringList& linhas, char separador, char aspas) const {
  linhas.Clear();
  const std::string s(1, separador);
  for (const auto& n : fItems) {
    const std::string desc = aspas != ' ' ? vero::rtl::AnsiQuotedStr(n->DescricaoNcm, aspas) : n->DescricaoNcm;
    linhas.Add(n->CodigoNcm + s + desc + s + vero::foundation::FormatDateBr(n->DataInicio) + s +
               vero::foundation::FormatDateBr(n->DataFim) + s + n->TipoAto + s + n->NumeroAto + s +
               std::to_string(n->AnoAto));
  }
}
void TVozuNCMsList::SalvarEmArquivo(const std::string& arquivo, char separador) const {
  if (arquivo.empty()) throw EVozuNcmException("Nome do arquivo nao informado");
  const char aspas = vero::rtl::UpperCase(vero::rtl::ExtractFileExt(arquivo)) == ".CSV" ? '"' : ' ';
  vero::rtl::TStringList linhas;
  SalvarEmStringList(linhas, separador, aspas);
  linhas.SaveToFile(arquivo);
}

TVozuNCMs::TVozuNCMs(vero::rtl::TComponent* owner) : TVozuHTTP(owner), UrlConsulta(HostNCM() + std::string(kCaminhoNCM)) {}

TVozuNCMs::~TVozuNCMs() = default;

std::string TVozuNCMs::GetCacheArquivo() {
  if (!CacheArquivo.empty() && vero::rtl::ExtractFilePath(CacheArquivo).empty())
    CacheArquivo = vero::foundation::ApplicationPath() + CacheArquivo;
  return CacheArquivo;
}

void TVozuNCMs::LimparListas() {
  NCMs.Clear();
  NCMsFiltrados.Clear();
  DataUltimaAtualizacao = 0;
}

std::string TVozuNCMs::UnZipHttpDoc() {
  // A packed file served as it is: the answers' bound holds for what it
  // unpacks to.
  return vero::foundation::UTF8ToNativeString(vero::foundation::DescompactarResposta(RespHTTP()));
}

std::string TVozuNCMs::DownloadArquivo() {
  if (UrlConsulta.empty()) return {};
  HTTPSend().Headers().Clear();
  HTTPSend().Headers().Add("Accept-Encoding: deflate, gzip");
  HTTPMethod("GET", UrlConsulta);
  return UnZipHttpDoc();
}

void TVozuNCMs::SalvarCache(const std::string& texto) {
  const std::string arquivo = GetCacheArquivo();
  if (arquivo.empty() || texto.empty()) return;
  json j = Ler(texto, *this);
  j["DataCache"] = vero::foundation::FormatDateBr(vero::rtl::Date());
  vero::foundation::SalvarTextoArquivo(arquivo, j.dump(), true);
}

std::string TVozuNCMs::CarregarCache() {
  LimparListas();
  const std::string arquivo = GetCacheArquivo();
  if (arquivo.empty() || !vero::rtl::FileExists(arquivo)) return {};
  const std::string texto = vero::rtl::LerArquivoComum(arquivo);
  const json j = Ler(texto, *this);
  const vero::rtl::TDateTime dataCache = Data(Texto(j, "DataCache"));
  if (CacheDiasValidade > 0 &&
      static_cast<int64_t>(std::floor(vero::rtl::Now() - dataCache)) > CacheDiasValidade) {
    vero::rtl::DeleteFile(arquivo);
    return {};
  }
  return texto;
}

void TVozuNCMs::CarregarJSON(const std::string& texto) {
  if (texto.empty()) return;
  NCMs.Clear();
  const json j = Ler(texto, *this);
  DataUltimaAtualizacao = Data(Texto(j, "Data_Ultima_Atualizacao_NCM"));
  if (!j.contains("Nomenclaturas") || !j["Nomenclaturas"].is_array()) return;
  for (const json& e : j["Nomenclaturas"]) {
    TVozuNCM& n = NCMs.New();
    n.CodigoNcm = vero::foundation::OnlyNumber(Texto(e, "Codigo"));
    n.DescricaoNcm = LimparDescricao(Texto(e, "Descricao"));
    n.DataInicio = Data(Texto(e, "Data_Inicio"));
    n.DataFim = Data(Texto(e, "Data_Fim"));
    n.TipoAto = Texto(e, "Tipo_Ato_Ini");
    n.NumeroAto = Texto(e, "Numero_Ato_Ini");
    n.AnoAto = Inteiro(e, "Ano_Ato_Ini");
    if (n.TipoAto.empty() && n.NumeroAto.empty() && n.AnoAto == 0) {
      n.TipoAto = Texto(e, "Tipo_Ato");
      n.NumeroAto = Texto(e, "Numero_Ato");
      n.AnoAto = Inteiro(e, "Ano_Ato");
    }
  }
}

void TVozuNCMs::CarregarListaNCMs() {
  if (NCMs.Count() > 0) return;
  std::string texto;
  if (OnGetJson) OnGetJson(texto);
  if (texto.empty()) texto = CarregarCache();
  if (texto.empty()) {
    texto = DownloadArquivo();
    SalvarCache(texto);
  }
  CarregarJSON(texto);
}

void TVozuNCMs::ObterNCMs(bool apagarCache) {
  const std::string arquivo = GetCacheArquivo();
  if (apagarCache && !arquivo.empty() && vero::rtl::FileExists(arquivo)) vero::rtl::DeleteFile(arquivo);
  LimparListas();
  CarregarListaNCMs();
}

bool TVozuNCMs::Validar(const std::string& codigo) {
  if (codigo.empty()) throw EVozuNcmException("Codigo do NCM deve ser informado");
  CarregarListaNCMs();
  const int i = NCMs.LocalizarCodigo(codigo, true);
  return i >= 0 && NCMs[i].CodigoNcm == codigo;
}

std::string TVozuNCMs::DescricaoNcm(const std::string& aCodigoNcm) {
  if (aCodigoNcm.empty()) throw EVozuNcmException("Codigo do NCM deve ser informado");
  CarregarListaNCMs();
  const int i = NCMs.LocalizarCodigo(aCodigoNcm, true);
  if (i < 0) throw EVozuNcmException("Codigo NCM nao encontrado");
  return NCMs[i].DescricaoNcm;
}

int32_t TVozuNCMs::BuscarPorCodigo(const std::string& codigo, bool exato) {
  NCMsFiltrados.Clear();
  if (codigo.empty()) throw EVozuNcmException("Codigo do NCM deve ser informado");
  CarregarListaNCMs();
  const int inicio = NCMs.LocalizarCodigo(codigo, exato);
  if (inicio >= 0) {
    const std::string digitos = vero::foundation::OnlyNumber(codigo);
    for (int i = inicio; i < NCMs.Count(); ++i) {
      const TVozuNCM& n = NCMs[i];
      const bool igual = exato && (n.CodigoNcm == codigo || vero::foundation::OnlyNumber(n.CodigoNcm) == digitos);
      if (igual || n.CodigoNcm.starts_with(codigo))
        NCMsFiltrados.AdicionarCopia(n);
      else
        break;
    }
  }
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return NCMsFiltrados.Count();
}

int32_t TVozuNCMs::BuscarPorDescricao(const std::string& texto, uint8_t tipo) {
  NCMsFiltrados.Clear();
  if (texto.empty()) throw EVozuNcmException("Descriçao do NCM deve ser informada");
  CarregarListaNCMs();
  NCMs.LocalizarDescricao(texto, false);
  const std::string k = Maiusculas(texto);
  for (int i = 0; i < NCMs.Count(); ++i) {
    const std::string d = Maiusculas(NCMs[i].DescricaoNcm);
    bool manter;
    if (tipo == 0)
      manter = d.starts_with(k);
    else if (tipo == 2)
      manter = d.ends_with(k);
    else
      manter = d.find(k) != std::string::npos;
    if (manter) NCMsFiltrados.AdicionarCopia(NCMs[i]);
  }
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return NCMsFiltrados.Count();
}

}  // namespace vero::services
