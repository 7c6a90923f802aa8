#include <array>
#include <string>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/esocial/MetodoeSocial.h"
#include "monitor/esocial/eSocialRespostas.h"

namespace vero::monitor::esocial {

namespace conv = vero::documents::vkesConversaoeSocial;
using vero::rtl::Exception;
using vero::rtl::TDateTime;

namespace {

constexpr const char* cCRLF = "\r\n";
constexpr auto cCodificacao = TVozuLibCodificacao::codUTF8;
constexpr const char* cParametroVazio = "Erro ao Consultar Evento - Parâmetro não Preenchido";
constexpr const char* cArquivoNaoAberto = "Erro ao abrir o arquivo do eSocial: ";

// The employer types by number, as the configuration stores them.
constexpr std::array<const char*, 8> kTiposEmpregador = {
    "tePessoaJuridica",
    "teOrgaoPublico",
    "tePessoaFisica",
    "teOrgaoPublicoExecutivoFederal",
    "teOrgaoPublicoLegislativoFederal",
    "teOrgaoPublicoJudiciarioFederal",
    "teOrgaoPublicoAutonomoFederal",
    "teUniao",
};

// The event types run from S-1000 (0) to teNaoIdentificado (78).
constexpr int cUltimoTipoEvento = static_cast<int>(conv::TTipoEvento::teNaoIdentificado);

conv::TTipoEvento TipoEvento(int n) {
  if (n < 0 || n > cUltimoTipoEvento) throw Exception("Tipo de evento inválido: " + vero::rtl::IntToStr(n));
  return static_cast<conv::TTipoEvento>(n);
}

// Whether a date is after day zero.
bool Preenchida(TDateTime data) { return data > 0; }

template <class TRegistro>
std::string TextoDoRegistro(TVozuObjetoeSocial& dono) {
  TRegistro registro(dono.GetTipoResposta(), cCodificacao);
  registro.Processar(dono.eSocial());
  return registro.GerarTexto();
}

}  // namespace

int TMetodoeSocial::ParamInt(int i, int padrao) const { return vero::rtl::StrToIntDef(vero::rtl::Trim(Param(i)), padrao); }

bool TMetodoeSocial::ParamBool(int i) const { return vero::rtl::StrToBoolDef(vero::rtl::Trim(Param(i)), false); }

TMonitorConfig& TMetodoeSocial::Config() const {
  if (Dono().Config() == nullptr) throw Exception("Configuração do monitor não disponível");
  return *Dono().Config();
}

std::string TMetodoeSocial::CriarEventos() {
  const std::string arquivo = Param(0);
  if (!vero::rtl::FileExists(arquivo)) throw Exception(cArquivoNaoAberto + arquivo);
  auto& eventos = eSocial().Eventos();
  eventos.LoadFromIniFile(arquivo);
  auto& conf = eSocial().Configuracoes();
  if (!conf.Geral().Salvar()) {
    const std::string logs = vero::rtl::IncludeTrailingPathDelimiter(vero::foundation::ApplicationPath()) + "Logs";
    vero::rtl::ForceDirectories(logs);
    conf.Arquivos().SetPathSalvar(logs);
  }
  // An INI that gave no event file has nothing to answer with.
  if (eventos.Gerados().Count() == 0) throw Exception("Nenhum evento gerado do arquivo: " + arquivo);
  const auto& ultimo = *eventos.Gerados().GetItem(eventos.Gerados().Count() - 1);
  const std::string xml = ultimo.PathNome + ".xml";
  if (!vero::rtl::FileExists(xml)) throw Exception(cArquivoNaoAberto + xml);
  Cmd().SetResposta(xml + cCRLF + "Evento Adicionado: " + conv::TipoEventoESocialToStr(ultimo.TipoEvento));
  return xml;
}

void TMetodoeSocial::Enviar(uint8_t grupo) {
  eSocial().Enviar(grupo);
  auto& servicos = vero::documents::esocial::WebServicesDoComponente(eSocial());
  if (Dono().AguardarEnvio) servicos.Aguardar = Dono().AguardarEnvio;
  servicos.AguardarRetornoEnvio();
  Cmd().SetResposta(Cmd().Resposta() + TextoDoRegistro<TEnvioResposta>(Dono()));
  eSocial().Eventos().Clear();
}

void TMetodoCriarEventoeSocial::Execute() {
  const bool anexarXML = ParamBool(1);
  const std::string xml = CriarEventos();
  if (!anexarXML) return;
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(xml);
  Cmd().SetResposta(Cmd().Resposta() + cCRLF + linhas.Text());
}

void TMetodoEnviareSocial::Execute() {
  const auto grupo = static_cast<uint8_t>(ParamInt(0, 1));
  const bool assinar = ParamBool(1);
  if (eSocial().Eventos().Count() < 1) throw Exception("Erro: Nenhum evento na lista");
  if (assinar) eSocial().PrepararEventos();
  Enviar(grupo);
}

void TMetodoCriarEnviareSocial::Execute() {
  const auto grupo = static_cast<uint8_t>(ParamInt(1, 1));
  CriarEventos();
  Cmd().SetResposta(Cmd().Resposta() + cCRLF);
  Enviar(grupo);
}

void TMetodoConsultareSocial::Execute() {
  const std::string protocolo = Param(0);
  eSocial().Eventos().Clear();
  eSocial().Consultar(protocolo);
  Cmd().SetResposta(TextoDoRegistro<TConsulta>(Dono()));
}

void TMetodoLimpareSocial::Execute() {
  eSocial().Eventos().Clear();
  Cmd().SetResposta("Lista de Eventos Limpas com Sucesso");
}

void TMetodoCarregarXMLEventoeSocial::Execute() {
  const std::string texto = Param(0);
  TVozuCarregareSocial carregar(eSocial(), texto);
  Cmd().SetResposta("Evento Adicionado: " + texto);
}

void TMetodoSetIDEmpregador::Execute() {
  const std::string valor = Param(0);
  if (valor.empty()) throw Exception("Valor Nulo.");
  Config().DFe.eSocial.IdEmpregador = valor;
  Config().SalvarArquivo();
}

void TMetodoSetIDTransmissor::Execute() {
  const std::string valor = Param(0);
  if (valor.empty()) throw Exception("Valor Nulo.");
  Config().DFe.eSocial.IdTransmissor = valor;
  Config().SalvarArquivo();
}

void TMetodoConsultaIdentificadoresEventosEmpregador::Execute() {
  const std::string id = Param(0);
  const int tipo = ParamInt(1, 0);
  const TDateTime periodo = vero::rtl::StrToDate(vero::rtl::Trim(Param(2)));
  if (!Preenchida(periodo) || id.empty()) throw Exception(cParametroVazio);
  const auto tipoEvento = TipoEvento(tipo);
  eSocial().Eventos().Clear();
  eSocial().ConsultaIdentificadoresEventosEmpregador(id, tipoEvento, periodo);
  Cmd().SetResposta(TextoDoRegistro<TConsultaTotEventos>(Dono()));
}

void TMetodoConsultaIdentificadoresEventosTabela::Execute() {
  const std::string id = Param(0);
  const int tipo = ParamInt(1, 0);
  const std::string chave = Param(2);
  const TDateTime inicio = vero::rtl::StrToDateTime(vero::rtl::Trim(Param(3)));
  const TDateTime fim = vero::rtl::StrToDate(vero::rtl::Trim(Param(4)));
  if (id.empty() || chave.empty() || !Preenchida(inicio) || !Preenchida(fim)) throw Exception(cParametroVazio);
  const auto tipoEvento = TipoEvento(tipo);
  eSocial().Eventos().Clear();
  eSocial().ConsultaIdentificadoresEventosTabela(id, tipoEvento, chave, inicio, fim);
  Cmd().SetResposta(TextoDoRegistro<TConsultaTotEventos>(Dono()));
}

void TMetodoConsultaIdentificadoresEventosTrabalhador::Execute() {
  const std::string id = Param(0);
  const std::string cpf = Param(1);
  const TDateTime inicio = vero::rtl::StrToDate(vero::rtl::Trim(Param(2)));
  const TDateTime fim = vero::rtl::StrToDate(vero::rtl::Trim(Param(3)));
  if (id.empty() || cpf.empty() || !Preenchida(inicio) || !Preenchida(fim)) throw Exception(cParametroVazio);
  eSocial().Eventos().Clear();
  eSocial().ConsultaIdentificadoresEventosTrabalhador(id, cpf, inicio, fim);
  Cmd().SetResposta(TextoDoRegistro<TConsultaTotEventos>(Dono()));
}

void TMetodoDownloadEventos::Execute() {
  const std::string id = Param(0);
  const std::string ids = Param(1);
  const std::string recibos = Param(2);
  if (id.empty()) throw Exception(cParametroVazio);
  eSocial().Eventos().Clear();
  eSocial().DownloadEventos(id, ids, recibos);
  Cmd().SetResposta(Cmd().Resposta() + cCRLF + TextoDoRegistro<TConsultaEventos>(Dono()));
}

void TMetodoSetTipoEmpregador::Execute() {
  const int n = ParamInt(0, 0);
  if (n < 0 || n >= static_cast<int>(kTiposEmpregador.size()))
    throw Exception("Tipo de empregador inválido: " + vero::rtl::IntToStr(n));
  Config().DFe.eSocial.TipoEmpregador = kTiposEmpregador[n];
  Config().SalvarArquivo();
}

void TMetodoSetVersaoDF::Execute() {
  const auto versao = conv::TextoToVersaoeSocial(Param(0));
  Config().DFe.WebService.VersaoeSocial = conv::VersaoeSocialToTexto(versao);
  Config().SalvarArquivo();
}

void TMetodoValidareSocial::Execute() {
  eSocial().Eventos().Clear();
  TVozuCarregareSocial carregar(eSocial(), Param(0));
  eSocial().Eventos().ValidarXMLs();
}

}  // namespace vero::monitor::esocial
