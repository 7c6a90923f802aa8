#include "monitor/app/ObjetosComando.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/escpos/VozuObjetoPosPrinter.h"
#include "services/cep/VozuObjetoCEP.h"
#include "services/gtin/VozuObjetoGTIN.h"
#include "services/ibge/VozuObjetoIBGE.h"
#include "services/ncm/VozuObjetoNcm.h"
#include "services/cnpj/VozuObjetoConsultaCNPJ.h"
#include "services/cpf/VozuObjetoConsultaCPF.h"
#include "services/sedex/VozuObjetoSedex.h"
#include "services/mail/VozuObjetoEMail.h"

namespace vero::monitor {

namespace {

// The generic names the NF-e family hands to a temporary VOZU object.
constexpr std::string_view kGenericosNFe[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar",
    "ocultar",    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
    "settimezone",
};

std::unique_ptr<TVozuObjeto> SemComandos(TMonitorConfig* config, const TComponentesJanela&) { return std::make_unique<TVozuObjeto>(config); }

std::unique_ptr<TVozuObjeto> DFeSemComandos(TMonitorConfig* config, const TComponentesJanela&) {
  return std::make_unique<TVozuObjetoDFe>(config);
}

std::unique_ptr<TVozuObjeto> NFeGenericos(TMonitorConfig* config, const TComponentesJanela&) {
  return std::make_unique<TVozuObjetoDFe>(config, std::span<const TVozuMetodoDef>{}, kGenericosNFe);
}

std::unique_ptr<TVozuObjeto> EscPos(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.PosPrinter) throw vero::rtl::Exception("Impressora ESC/POS não criada");
  return std::make_unique<TVozuObjetoPosPrinter>(config, *componentes.PosPrinter);
}

std::unique_ptr<TVozuObjeto> EMail(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.Mail) throw vero::rtl::Exception("Componente de e-mail não criado");
  return std::make_unique<vero::services::TVozuObjetoEMail>(config, *componentes.Mail, CarregarIniDeTexto);
}

std::unique_ptr<TVozuObjeto> CEP(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.CEP) throw vero::rtl::Exception("Componente de CEP não criado");
  return std::make_unique<vero::services::TVozuObjetoCEP>(config, *componentes.CEP);
}

std::unique_ptr<TVozuObjeto> IBGE(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.IBGE) throw vero::rtl::Exception("Componente de IBGE não criado");
  return std::make_unique<vero::services::TVozuObjetoIBGE>(config, *componentes.IBGE);
}

std::unique_ptr<TVozuObjeto> NCM(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.NCM) throw vero::rtl::Exception("Componente de NCM não criado");
  return std::make_unique<vero::services::TVozuObjetoNcm>(config, *componentes.NCM);
}

std::unique_ptr<TVozuObjeto> Sedex(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.Sedex) throw vero::rtl::Exception("Componente de SEDEX não criado");
  return std::make_unique<vero::services::TVozuObjetoSedex>(config, *componentes.Sedex);
}

std::unique_ptr<TVozuObjeto> CPF(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.CPF) throw vero::rtl::Exception("Componente de CPF não criado");
  return std::make_unique<vero::services::TVozuObjetoConsultaCPF>(config, *componentes.CPF);
}

std::unique_ptr<TVozuObjeto> CNPJ(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.CNPJ) throw vero::rtl::Exception("Componente de CNPJ não criado");
  return std::make_unique<vero::services::TVozuObjetoConsultaCNPJ>(config, *componentes.CNPJ);
}

std::unique_ptr<TVozuObjeto> GTIN(TMonitorConfig* config, const TComponentesJanela& componentes) {
  if (!componentes.GTIN) throw vero::rtl::Exception("Componente de GTIN não criado");
  return std::make_unique<vero::services::TVozuObjetoGTIN>(config, *componentes.GTIN);
}

// The generic object over the window the program registered.
std::unique_ptr<TVozuObjeto> Vozu(TMonitorConfig* config, const TComponentesJanela&) {
  const TVozuObjetoClass& generica = ObjetoGenerico();
  if (!generica) throw vero::rtl::Exception("Comandos genéricos não registrados");
  return generica(config);
}

constexpr TFamiliaComando kFamilias[] = {
    {"VOZU", Vozu},
    {"NFE", NFeGenericos},
    {"CTE", DFeSemComandos},
    {"MDFE", DFeSemComandos},
    {"BOLETO", DFeSemComandos},
    {"ESOCIAL", DFeSemComandos},
    {"REINF", DFeSemComandos},
    {"BAL", DFeSemComandos},
    {"EMAIL", EMail},
    {"CEP", CEP},
    {"CHQ", DFeSemComandos},
    {"GAV", DFeSemComandos},
    {"IBGE", IBGE},
    {"NCM", NCM},
    {"LCB", DFeSemComandos},
    {"DIS", DFeSemComandos},
    {"SEDEX", Sedex},
    {"ETQ", DFeSemComandos},
    {"CNPJ", CNPJ},
    {"CPF", CPF},
    {"GNRE", DFeSemComandos},
    {"ESCPOS", EscPos},
    {"SAT", DFeSemComandos},
    // The fiscal printer's object is the one family object without hooks.
    {"ECF", SemComandos},
    {"BPE", DFeSemComandos},
    {"GTIN", GTIN},
    {"NFSE", DFeSemComandos},
    {"EXTRATOAPI", DFeSemComandos},
};

constexpr std::string_view kDespacho[] = {
    "VOZU", "ECF",   "GAV",  "CHQ", "DIS",  "LCB",     "BAL",   "ETQ",  "BOLETO", "CEP",
    "IBGE", "EMAIL", "SEDEX", "CNPJ", "CPF", "NCM",     "NFE",   "CTE",  "MDFE",   "ESOCIAL",
    "REINF", "GNRE", "SAT",  "BPE", "ESCPOS", "GTIN",  "NFSE",  "EXTRATOAPI",
};

constexpr std::string_view kLiberacao[] = {
    "VOZU", "SAT", "ECF", "MDFE", "NFE", "BOLETO", "CTE", "ESOCIAL", "REINF", "BAL",
    "EMAIL", "CEP", "CHQ", "GAV", "IBGE", "NCM", "LCB", "DIS", "SEDEX", "ETQ",
    "CNPJ", "CPF", "GNRE", "ESCPOS", "BPE", "GTIN", "NFSE", "EXTRATOAPI",
};

constexpr std::string_view kFamiliasDocumento[] = {
    "BOLETO", "EMAIL", "NFE", "SAT", "MDFE", "GNRE", "ESOCIAL", "REINF", "BPE", "CTE", "CNPJ", "NFSE", "CPF",
};

}  // namespace

std::span<const TFamiliaComando> FamiliasComando() { return kFamilias; }
std::span<const std::string_view> OrdemDespacho() { return kDespacho; }
std::span<const std::string_view> OrdemLiberacao() { return kLiberacao; }
std::span<const std::string_view> FamiliasDocumento() { return kFamiliasDocumento; }

bool IniciaComFamiliaDocumento(std::string_view texto) {
  for (std::string_view prefixo : kFamiliasDocumento) {
    if (vero::rtl::StartsText(prefixo, texto)) return true;
  }
  return false;
}

}  // namespace vero::monitor
