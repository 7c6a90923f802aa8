// The commands that ask the authority about the issued manifests, cancel
// and close them, send free events, list the manifests still open and
// fetch the documents addressed to the taxpayer.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/mdfe/MetodoMDFe.h"
#include "monitor/mdfe/VozuCarregarMDFe.h"

namespace vero::monitor::mdfe {

using vero::rtl::Exception;
namespace dm = vero::documents::mdfe;
using vero::documents::VozuDFeConversao::TVozuTipoEvento;

namespace {

constexpr const char* cCRLF = "\r\n";

std::string ChaveDe(const dm::TManifesto& m) { return vero::documents::ExtrairChaveAcesso(m.MDFe().infMDFe.Id); }

// The author: the given CNPJ or CPF, checked, or the emitter's CNPJ the
// key carries from its seventh digit.
std::string Autor(const std::string& documento, const std::string& chave) {
  if (vero::rtl::Trim(documento).empty()) return chave.size() >= 20 ? chave.substr(6, 14) : std::string();
  if (!vero::documents::CNPJouCPFValido(documento)) throw Exception("CNPJ/CPF " + documento + " inválido.");
  return documento;
}

int32_t OrgaoDaChave(const std::string& chave) { return vero::rtl::StrToIntDef(chave.substr(0, 2), 0); }

void ExigirCNPJCPF(const std::string& documento) {
  if (!vero::documents::CNPJouCPFValido(documento)) throw Exception("CNPJ/CPF " + documento + " inválido.");
}

}  // namespace

void TMetodoConsultarMDFe::Execute() {
  const std::string parametro = Param(0);
  auto& lista = MDFe().Manifestos();
  lista.Clear();
  TVozuCarregarMDFe carregar(MDFe(), parametro, false);
  std::string chave;
  if (lista.Count() > 0)
    chave = ChaveDe(lista.Items(0));
  else if (vero::documents::ValidarChaveAcesso(parametro))
    chave = parametro;
  else
    throw Exception("Parâmetro inválido. Chave do MDFe inválida ou arquivo não encontrado.");
  Responder(Dono().RespostaConsulta(chave, ParamBool(1)));
  if (vero::foundation::FilesExists(parametro)) Acrescentar(std::string(cCRLF) + "Arquivo=" + parametro);
}

void TMetodoCancelarMDFe::Execute() {
  const std::string chave = Param(0);
  if (!vero::documents::ValidarChaveAcesso(chave)) throw Exception("Chave " + chave + " inválida.");
  const std::string autor = Autor(Param(2), vero::documents::ExtrairChaveAcesso(chave));
  auto& servicos = MDFe().WebServices();
  servicos.Consulta(chave, false);
  const std::string protocolo = servicos.ProtocoloConsulta();
  if (protocolo.empty())
    throw Exception("Não foi possível consultar o número de Protocolo para a Chave: " + chave);
  auto& eventos = MDFe().EventoMDFe().Evento;
  eventos.Clear();
  auto& ev = eventos.New()->InfEvento;
  ev.CNPJCPF = autor;
  ev.cOrgao = OrgaoDaChave(vero::documents::ExtrairChaveAcesso(chave));
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.chMDFe = vero::documents::ExtrairChaveAcesso(chave);
  ev.detEvento.nProt = protocolo;
  ev.detEvento.xJust = Param(1);
  Responder(Dono().RespostaCancelamento(ParamInt(3, 1)));
}

void TMetodoEncerrarMDFe::Execute() {
  const std::string parametro = Param(0);
  auto& lista = MDFe().Manifestos();
  lista.Clear();
  // Kept as the authority's old clients expect: a date that does not read
  // is sent as the date zero.
  const vero::rtl::TDateTime data = vero::rtl::StrToDateDef(vero::rtl::Trim(Param(1)), 0);
  std::string chave;
  if (vero::foundation::FilesExists(parametro)) {
    TVozuCarregarMDFe carregar(MDFe(), parametro, true);
    if (lista.Count() == 0) throw Exception("Arquivo MDFe inválido: " + parametro);
    chave = ChaveDe(lista.Items(0));
  } else if (vero::documents::ValidarChaveAcesso(parametro)) {
    chave = vero::documents::ExtrairChaveAcesso(parametro);
  } else {
    throw Exception("Chave ou arquivo MDFe inválido: " + parametro);
  }
  const std::string autor = Autor(Param(3), chave);
  auto& eventos = MDFe().EventoMDFe().Evento;
  eventos.Clear();
  auto& ev = eventos.New()->InfEvento;
  ev.CNPJCPF = autor;
  ev.cOrgao = OrgaoDaChave(chave);
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teEncerramento;
  ev.chMDFe = chave;
  std::string protocolo = vero::rtl::Trim(Param(4));
  if (protocolo.empty() && lista.Count() > 0) protocolo = lista.Items(0).MDFe().procMDFe.nProt;
  if (protocolo.empty()) {
    auto& servicos = MDFe().WebServices();
    servicos.Consulta(chave, false);
    protocolo = servicos.ProtocoloConsulta();
    if (protocolo.empty()) throw Exception("Falha na consulta do Protocolo MDFe. " + servicos.Msg());
  }
  ev.detEvento.nProt = protocolo;
  const std::string municipio = vero::rtl::Trim(Param(2));
  if (!municipio.empty()) {
    // Kept as the old clients expect: what does not read is 1.
    ev.detEvento.cUF = vero::rtl::StrToIntDef(municipio.substr(0, 2), 1);
    ev.detEvento.cMun = vero::rtl::StrToIntDef(municipio, 1);
  } else if (lista.Count() > 0 && lista.Items(0).MDFe().infDoc.infMunDescarga.Count() > 0 &&
             lista.Items(0).MDFe().infDoc.infMunDescarga.Items(0)->cMunDescarga > 0) {
    const int32_t cMun = lista.Items(0).MDFe().infDoc.infMunDescarga.Items(0)->cMunDescarga;
    ev.detEvento.cMun = cMun;
    ev.detEvento.cUF = vero::rtl::StrToIntDef(vero::rtl::IntToStr(cMun).substr(0, 2), 1);
  }
  ev.detEvento.dtEnc = data;
  Responder(Dono().RespostaEncerramento(1));
}

void TMetodoConsultaMDFeNaoEnc::Execute() {
  const std::string documento = Param(0);
  if (!vero::documents::CNPJouCPFValido(documento)) throw Exception("CNPJ/CPF " + documento + " invalido.");
  Responder(Dono().RespostaNaoEncerrados(documento));
}

void TMetodoEnviarEvento::Execute() {
  auto& evento = MDFe().EventoMDFe();
  evento.Evento.Clear();
  std::string ini = Param(0);
  if (!ini.empty() && vero::rtl::FileExists(ini)) {
    vero::rtl::TStringList linhas;
    linhas.LoadFromFile(ini);
    ini = linhas.Text();
  }
  evento.LerFromIni(ini);
  Responder(Dono().RespostaEvento(evento.idLote));
}

void TMetodoDistribuicaoDFePorChaveMDFe::Execute() {
  ExigirCNPJCPF(Param(0));
  MDFe().DistribuicaoDFePorChaveMDFe(Param(0), Param(1));
}

void TMetodoDistribuicaoDFePorUltNSU::Execute() {
  ExigirCNPJCPF(Param(0));
  Responder(Dono().RespostaDistribuicaoDFe(Param(0), Param(1), ""));
}

void TMetodoDistribuicaoDFePorNSU::Execute() {
  ExigirCNPJCPF(Param(0));
  Responder(Dono().RespostaDistribuicaoDFe(Param(0), "", Param(1)));
}

void TMetodoInutilizarMDFe::Execute() { throw Exception("Método: MDFe.InutilizarMDFe não implementado."); }

void TMetodoConsultaCadastro::Execute() { throw Exception("Método: MDFe.ConsultarCadastro não implementado."); }

}  // namespace vero::monitor::mdfe
