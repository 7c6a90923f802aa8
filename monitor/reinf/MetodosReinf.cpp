#include <string>

#include "documents/core/vknConversaoReinf.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/reinf/MetodosReinf.h"
#include "monitor/reinf/VozuLibReinfRespostas.h"

namespace vero::monitor::reinf {

namespace conv = vero::documents::vknConversaoReinf;
namespace dr = vero::documents::reinf;
using vero::rtl::Exception;

namespace {

constexpr const char* cCRLF = "\r\n";
constexpr const char* cArquivoNaoAberto = "Erro ao abrir o arquivo do Reinf: ";
constexpr const char* cParametroVazio = "Erro ao Consultar Evento - Parâmetro não Preenchido";

bool ParamBool(const std::string& texto) { return vero::rtl::StrToBoolDef(vero::rtl::Trim(texto), false); }

// The builder's text for one answer, in the monitor's format.
template <void (TRespostas::*Resposta)()>
std::string Respostas(TVozuObjetoReinf& dono) {
  TRespostas respostas(dono.Reinf(), dono.GetTipoResposta(), TVozuLibCodificacao::codUTF8);
  (respostas.*Resposta)();
  return respostas.Texto();
}

}  // namespace

TMonitorConfig& TMetodoReinf::Config() const {
  if (Dono().Config() == nullptr) throw Exception("Configuração do monitor não disponível");
  return *Dono().Config();
}

std::string TMetodoReinf::CriarEventos() {
  const std::string arquivo = Param(0);
  if (!vero::rtl::FileExists(arquivo)) throw Exception(cArquivoNaoAberto + arquivo);
  auto& eventos = Reinf().Eventos();
  const int antes = eventos.Count();
  eventos.LoadFromIniFile(arquivo);
  auto& conf = Reinf().Configuracoes();
  if (!conf.Geral().Salvar()) {
    const std::string logs = vero::rtl::IncludeTrailingPathDelimiter(vero::foundation::ApplicationPath()) + "Logs";
    vero::rtl::ForceDirectories(logs);
    conf.Arquivos().SetPathSalvar(logs);
  }
  // An INI that added no event has nothing to answer with: the files saved
  // again are those of the events loaded before, not its own.
  if (eventos.Count() <= antes || eventos.Gerados().Count() == 0) throw Exception(cArquivoNaoAberto + arquivo);
  const auto& ultimo = *eventos.Gerados().GetItem(eventos.Gerados().Count() - 1);
  const std::string xml = ultimo.PathNome + ".xml";
  if (!vero::rtl::FileExists(xml)) throw Exception(cArquivoNaoAberto + xml);
  Cmd().SetResposta(xml + cCRLF + "Evento Adicionado: " + conv::TipoEventoReinfToStr(ultimo.TipoEvento));
  return xml;
}

void TMetodoReinf::Enviar() {
  Reinf().Enviar();
  const std::string texto = Respostas<&TRespostas::RespostaEnvio>(Dono());
  Cmd().SetResposta(Cmd().Resposta().empty() ? texto : Cmd().Resposta() + cCRLF + texto);
  Reinf().Eventos().Clear();
}

void TMetodoCriarEventoReinf::Execute() {
  const bool anexarXML = ParamBool(Param(1));
  const std::string xml = CriarEventos();
  if (!anexarXML) return;
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(xml);
  Cmd().SetResposta(Cmd().Resposta() + cCRLF + linhas.Text());
}

void TMetodoEnviarReinf::Execute() {
  const bool assinar = ParamBool(Param(0));
  if (Reinf().Eventos().Count() < 1) throw Exception("Erro: Nenhum evento na lista");
  if (assinar) Reinf().PrepararEventos();
  Enviar();
}

void TMetodoCriarEnviarReinf::Execute() {
  CriarEventos();
  Cmd().SetResposta(Cmd().Resposta() + cCRLF);
  Enviar();
}

void TMetodoConsultarReinf::Execute() {
  const std::string protocolo = Param(0);
  Reinf().Eventos().Clear();
  Reinf().Consultar(protocolo);
  Cmd().SetResposta(Respostas<&TRespostas::RespostaConsulta>(Dono()));
}

void TMetodoLimparReinf::Execute() {
  Reinf().Eventos().Clear();
  Cmd().SetResposta("Lista de Eventos Limpas com Sucesso");
}

void TMetodoCarregarXMLEventoReinf::Execute() {
  const std::string texto = Param(0);
  TVozuCarregarReinf carregar(Reinf(), texto);
  Cmd().SetResposta("Evento Adicionado: " + texto);
}

void TMetodoSetIDContribuinte::Execute() {
  const std::string valor = Param(0);
  if (valor.empty()) throw Exception("Valor Nulo.");
  Config().DFe.Reinf.IdContribuinte = valor;
  Config().SalvarArquivo();
}

void TMetodoSetIDTransmissor::Execute() {
  const std::string valor = Param(0);
  if (valor.empty()) throw Exception("Valor Nulo.");
  Config().DFe.Reinf.IdTransmissor = valor;
  Config().SalvarArquivo();
}

void TMetodoConsultarReciboReinf::Execute() {
  dr::TConsultaReciboReinf p;
  p.PerApur = Param(0);
  const int numero = vero::rtl::StrToIntDef(vero::rtl::Trim(Param(1)), 1000);
  p.NrInscEstab = Param(2);
  p.CnpjPrestador = Param(3);
  p.NrInscTomador = Param(4);
  p.DtApur = vero::rtl::StrToDateTimeDef(vero::rtl::Trim(Param(5)), 0);
  if (p.PerApur.empty() || p.CnpjPrestador.empty()) throw Exception(cParametroVazio);
  // A number that names no event consults R-1000.
  bool ok = false;
  p.TipoEvento = conv::StrToTipoEventoReinf(ok, "R-" + vero::rtl::IntToStr(numero));
  if (!ok) p.TipoEvento = conv::TTipoEventoReinf::teR1000;
  Reinf().Eventos().Clear();
  Reinf().ConsultaReciboEvento(p);
  Cmd().SetResposta(Respostas<&TRespostas::RespostaConsultaRecibo>(Dono()));
}

void TMetodoSetVersaoDF::Execute() {
  const std::string texto = Param(0);
  for (int v = 0; v <= static_cast<int>(conv::TVersaoReinf::v2_01_02); ++v) {
    const std::string versao = conv::VersaoReinfToStr(static_cast<conv::TVersaoReinf>(v));
    // Letter case counts.
    if (versao != texto) continue;
    Config().DFe.WebService.VersaoReinf = versao;
    Config().SalvarArquivo();
    return;
  }
  throw Exception("Versão Inválida.");
}

void TMetodoSetTipoContribuinte::Execute() {
  const std::string codigo = Param(0);
  if (codigo != "0" && codigo != "1" && codigo != "2") throw Exception("Tipo de Contribuinte Inválido.");
  bool ok = false;
  Config().DFe.Reinf.TipoContribuinte = conv::ContribuinteToStr(conv::StrToContribuinte(ok, codigo));
  Config().SalvarArquivo();
}

void TMetodoValidarReinf::Execute() { Reinf().Eventos().Validar(); }

}  // namespace vero::monitor::reinf
