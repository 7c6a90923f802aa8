#include "services/sedex/VozuSedex.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::services {

namespace {

using nlohmann::json;
using vero::foundation::OnlyNumber;
using vero::foundation::RetornarConteudoEntre;
using vero::rtl::Trim;

constexpr std::string_view kHostFrete = "https://www.cepcerto.com";
constexpr std::string_view kHostRastreio = "http://www.websro.com.br";

std::mutex gHostMutex;
std::string gBaseTeste;

// A decimal in general form with a point: 10 → "10", 10.5 → "10.5".
std::string Geral(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string Membro(const json& o, const char* nome) {
  if (!o.is_object() || !o.contains(nome)) return {};
  const json& v = o[nome];
  return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
}

// A value in the Brazilian form (decimal comma) or with a point.
double Numero(const std::string& texto, const char* membro) {
  const std::string t = Trim(texto);
  std::string n = t;
  if (n.find(',') != std::string::npos) {
    n = vero::rtl::StringReplace(n, ".", "", vero::rtl::ReplaceFlag::ReplaceAll);
    n = vero::rtl::StringReplace(n, ",", ".", vero::rtl::ReplaceFlag::ReplaceAll);
  }
  char* fim = nullptr;
  const double v = std::strtod(n.c_str(), &fim);
  if (n.empty() || (fim && *fim != '\0'))
    throw EVozuSedexException("Resposta inválida do provedor: " + std::string(membro) + " = \"" + t + "\"");
  return v;
}

}  // namespace

std::string HostFreteSedex() {
  std::lock_guard lock(gHostMutex);
  return gBaseTeste.empty() ? std::string(kHostFrete) : gBaseTeste;
}
std::string HostRastreioSedex() {
  std::lock_guard lock(gHostMutex);
  return gBaseTeste.empty() ? std::string(kHostRastreio) : gBaseTeste;
}
void RedirecionarHostsSedex(std::string baseTeste) {
  std::lock_guard lock(gHostMutex);
  gBaseTeste = std::move(baseTeste);
}

TVozuRastreio& TVozuRastreioClass::New() {
  fItems.push_back(std::make_unique<TVozuRastreio>());
  return *fItems.back();
}

TVozuSedex::TVozuSedex(vero::rtl::TComponent* owner) : TVozuHTTP(owner), UrlConsulta(GetUrl("")) {}
TVozuSedex::~TVozuSedex() = default;

std::string TVozuSedex::GetUrl(const std::string&) const { return HostFreteSedex() + "/ws/json-frete"; }

bool TVozuSedex::Consultar() {
  std::string servico;
  if (Servico == TVozuTpServico::Tps04510PAC)
    servico = "04510";
  else if (Servico == TVozuTpServico::Tps04014SEDEX)
    servico = "04014";
  else
    throw EVozuSedexException(
        "Tipo de Serviço Inválido ou desativado pelo provedor, valido somente 04510 PAC / 04014 Sedex");
  UrlConsulta = GetUrl(servico);
  auto parametros = [](const std::string& s) { return "/" + OnlyNumber(s); };
  char peso[64];
  std::snprintf(peso, sizeof peso, "%.3f", Peso);
  // The key goes into the path as one segment.
  // The weight in grams: 0.3 goes as 300, not 0300.
  std::string gramas = OnlyNumber(peso);
  gramas.erase(0, std::min(gramas.find_first_not_of('0'), gramas.size() - 1));
  const std::string url = UrlConsulta + parametros(CepOrigem) + parametros(CepDestino) + "/" + gramas +
                          parametros(Geral(Altura)) + parametros(Geral(Largura)) + parametros(Geral(Comprimento)) +
                          "/" + vero::foundation::EncodeURLElement(Senha);
  try {
    HTTPGet(url);
  } catch (const std::exception& e) {
    throw EVozuSedexException(std::string("Erro ao consultar Sedex") + "\r\n" + e.what());
  }
  const json o = json::parse(vero::foundation::DecodeToString(RespHTTP(), RespIsUTF8()));
  for (const char* m : {"msg", "ErroHash", "Erro"}) {
    const std::string erro = Membro(o, m);
    if (!erro.empty()) throw EVozuSedexException(erro);
  }
  const bool pac = Servico == TVozuTpServico::Tps04510PAC;
  Valor = Numero(Membro(o, pac ? "valorpac" : "valorsedex"), pac ? "valorpac" : "valorsedex");
  PrazoEntregaTexto = Trim(Membro(o, pac ? "prazopac" : "prazosedex"));
  // The integer the answer record reports: the number in the provider's
  // text ("5 dias úteis"), 0 without one.
  const std::string digitos = OnlyNumber(PrazoEntregaTexto);
  PrazoEntrega = vero::rtl::StrToIntDef(digitos.substr(0, 9), 0);
  return true;
}

void TVozuSedex::Rastrear(const std::string& codigo) {
  Rastreio.Clear();
  if (codigo.size() != 13) throw EVozuSedexException("Código de rastreamento deve conter 13 caracteres");
  try {
    HTTPGet(HostRastreioSedex() + "/detalhes.php?P_COD_UNI=" + vero::foundation::EncodeURLElement(codigo));
  } catch (const std::exception& e) {
    throw EVozuSedexException(std::string("Erro ao Rastrear") + "\r\n" + e.what());
  }
  const std::string pagina = vero::foundation::DecodeToString(RespHTTP(), RespIsUTF8());
  if (pagina.find("tente novamente mais tarde") != std::string::npos) {
    std::string t = Trim(vero::foundation::StripHTML(pagina));
    t = Trim(vero::rtl::StringReplace(t, "SRO - Internet", "", vero::rtl::ReplaceFlag::ReplaceAll));
    t = Trim(vero::rtl::StringReplace(t, "Resultado da Pesquisa", "", vero::rtl::ReplaceFlag::ReplaceAll));
    throw EVozuSedexException(t);
  }
  if (pagina.find("O rastreamento não está disponível no momento:") != std::string::npos)
    throw EVozuSedexException(
        "O rastreamento não está disponível no momento: \r\n - Verifique se o código do objeto está correto \r\n"
        " - O objeto pode demorar até 24 horas (após postagem) para ser rastreado no sistema do Correios.");
  vero::rtl::TStringList linhas;
  linhas.SetText(pagina);
  std::string data, local, status;
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string l = Trim(linhas[i]);
    if (l.find(">Data") != std::string::npos)
      data = RetornarConteudoEntre(l, ">Data  : ", " |") + " " + RetornarConteudoEntre(l, "Hora: ", "</li>");
    if (l.find(">Local") != std::string::npos) local = RetornarConteudoEntre(l, "<li>", "</li>");
    if (l.find("<li>Origem") != std::string::npos) local += RetornarConteudoEntre(l, "<li>", "</li>");
    if (l.find("<li>Destino") != std::string::npos) local += "\r\n" + RetornarConteudoEntre(l, "<li>", "</li>");
    if (l.find(">Status") != std::string::npos) status = RetornarConteudoEntre(l, "<b>", "</b>");
    if (!Trim(local).empty()) {
      TVozuRastreio& r = Rastreio.New();
      r.DataHora = vero::foundation::TextoParaDataHoraDef(Trim(data), 0, "DD/MM/YYYY hh:nn");
      r.Local = local;
      r.Situacao = status;
      r.Observacao = status;
      local.clear();
      status.clear();
    }
  }
}

bool TVozuSedex::LerArqIni(const std::string& iniOuArquivo) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(iniOuArquivo, ini);
  const char* s = "SEDEX";
  // A text that is not a number reads as 0, as an absent key does.
  auto decimal = [&](const char* chave) {
    const std::string t = Trim(ini.ReadString(s, chave, ""));
    if (t.empty()) return 0.0;
    std::string n = vero::rtl::StringReplace(t, ",", ".", vero::rtl::ReplaceFlag::ReplaceAll);
    char* fim = nullptr;
    const double v = std::strtod(n.c_str(), &fim);
    if (fim == n.c_str() || *fim != '\0' || !std::isfinite(v)) return 0.0;
    return v;
  };
  // An ordinal outside its enumeration reads as the key's default.
  int servico = ini.ReadInteger(s, "Servico", 0);
  if (servico < 0 || servico >= kTpServicoCount) servico = 0;
  int formato = ini.ReadInteger(s, "Formato", 0);
  if (formato < 0 || formato >= kTpFormatoCount) formato = 0;
  const double peso = decimal("Peso"), altura = decimal("Altura"), largura = decimal("Largura"),
               comprimento = decimal("Comprimento"), diametro = decimal("Diametro"), valor = decimal("ValorDeclarado");
  CepOrigem = OnlyNumber(ini.ReadString(s, "CepOrigem", ""));
  CepDestino = OnlyNumber(ini.ReadString(s, "CepDestino", ""));
  Servico = static_cast<TVozuTpServico>(servico);
  Peso = peso;
  Altura = altura;
  Largura = largura;
  Comprimento = comprimento;
  Diametro = diametro;
  ValorDeclarado = valor;
  Formato = static_cast<TVozuTpFormato>(formato);
  AvisoRecebimento = ini.ReadBool(s, "AvisoRecebimento", false);
  MaoPropria = ini.ReadBool(s, "MaoPropria", false);
  return true;
}

}  // namespace vero::services
