#include "services/gtin/VozuGTINConfiguracoes.h"

#include <mutex>

#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::services {

namespace {

constexpr std::string_view kHostGTIN = "https://dfe-servico.svrs.rs.gov.br";
constexpr const char* kCaminhoGTIN = "/ws/ccgConsGTIN/ccgConsGTIN.asmx";
constexpr const char* kRecursoGTIN = "VozuGTINServicos";
constexpr const char* kUFs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RS", "RR", "SC", "SE", "SP", "TO"};

std::mutex gHostMutex;
std::string gBaseTeste;

}  // namespace

double VersaoGTINToDbl(TVersaoGTIN) { return 1.00; }

std::string LayOutGTINToServico(TLayOutGTIN) { return "GTINConsulta"; }

TLayOutGTIN ServicoToLayOutGTIN(const std::string& servico) {
  if (servico == "GTINConsulta") return TLayOutGTIN::LayGTINConsulta;
  throw vero::foundation::EVozuException(vero::rtl::Format("Valor string inválido para TLayOutGTIN: %s", {servico}));
}

TSchemaGTIN LayOutGTINToSchema(TLayOutGTIN layout) {
  return layout == TLayOutGTIN::LayGTINConsulta ? TSchemaGTIN::schconsGTIN : TSchemaGTIN::schErro;
}

std::string SchemaGTINToStr(TSchemaGTIN schema) { return schema == TSchemaGTIN::schconsGTIN ? "consGTIN" : "Erro"; }

std::string HostGTIN() {
  std::lock_guard lock(gHostMutex);
  return gBaseTeste.empty() ? std::string(kHostGTIN) : gBaseTeste;
}

void RedirecionarHostGTIN(std::string baseTeste) {
  std::lock_guard lock(gHostMutex);
  gBaseTeste = std::move(baseTeste);
}

// Every state, in either environment, goes to the shared authority.
std::string TextoServicosGTIN() {
  std::string t = ";;;;;;;;;;;;;; ENDERECOS DO GTIN ;;;;;;;;;;;;;;;;\r\n";
  for (const char* uf : kUFs) {
    t += std::string("[GTIN_") + uf + "_P]\r\nUsar=GTIN_SVRS_P\r\n\r\n";
    t += std::string("[GTIN_") + uf + "_H]\r\nUsar=GTIN_SVRS_H\r\n\r\n";
  }
  const std::string url = HostGTIN() + kCaminhoGTIN;
  t += "[GTIN_SVRS_P]\r\nGTINConsulta_1.00=" + url + "\r\n\r\n";
  t += "[GTIN_SVRS_H]\r\nGTINConsulta_1.00=" + url + "\r\n";
  return t;
}

// ---- configuration ----

TGeralConfGTIN::TGeralConfGTIN(vero::documents::TConfiguracoes* configuracoes) : TGeralConf(configuracoes) {}

void TGeralConfGTIN::Assign(const vero::documents::TGeralConf& source) {
  TGeralConf::Assign(source);
  if (const auto* g = dynamic_cast<const TGeralConfGTIN*>(&source)) fVersaoDF = g->fVersaoDF;
}

void TGeralConfGTIN::GravarIni(vero::rtl::TCustomIniFile& ini) const {
  TGeralConf::GravarIni(ini);
  ini.WriteInteger(Secao(), "VersaoDF", static_cast<int>(fVersaoDF));
}

void TGeralConfGTIN::LerIni(const vero::rtl::TCustomIniFile& ini) {
  TGeralConf::LerIni(ini);
  // One version only: a number outside the enumeration keeps the current one.
  const int v = ini.ReadInteger(Secao(), "VersaoDF", static_cast<int>(fVersaoDF));
  if (v == static_cast<int>(TVersaoGTIN::ve100)) fVersaoDF = TVersaoGTIN::ve100;
}

TArquivosConfGTIN::TArquivosConfGTIN(vero::documents::TConfiguracoes* configuracoes) : TArquivosConf(configuracoes) {}

void TArquivosConfGTIN::Assign(const vero::documents::TArquivosConf& source) {
  TArquivosConf::Assign(source);
  if (const auto* a = dynamic_cast<const TArquivosConfGTIN*>(&source)) PathGTIN = a->PathGTIN;
}

void TArquivosConfGTIN::GravarIni(vero::rtl::TCustomIniFile& ini) const {
  TArquivosConf::GravarIni(ini);
  ini.WriteString(Secao(), "PathGTIN", PathGTIN);
}

void TArquivosConfGTIN::LerIni(const vero::rtl::TCustomIniFile& ini) {
  TArquivosConf::LerIni(ini);
  PathGTIN = ini.ReadString(Secao(), "PathGTIN", PathGTIN);
}

TConfiguracoesGTIN::TConfiguracoesGTIN(vero::rtl::TComponent* owner) : TConfiguracoes(owner) {
  SetSecaoIni("GTIN");
  vero::documents::RegistrarRecurso(kRecursoGTIN, TextoServicosGTIN());
  WebServices().SetNomeRecursoServicos(kRecursoGTIN);
}

std::unique_ptr<vero::documents::TGeralConf> TConfiguracoesGTIN::CreateGeralConf() {
  return std::make_unique<TGeralConfGTIN>(this);
}

std::unique_ptr<vero::documents::TArquivosConf> TConfiguracoesGTIN::CreateArquivosConf() {
  return std::make_unique<TArquivosConfGTIN>(this);
}

}  // namespace vero::services
