// The commands that ask the authority about its service and the issued
// CT-e, register events, void number ranges, query the registry and fetch
// the documents addressed to the taxpayer.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/DistDFeInt.h"
#include "documents/core/dfe/vknUtil.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/EventoCTe.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/cte/CTeRespostas.h"
#include "monitor/cte/MetodoCTe.h"
#include "monitor/cte/VozuCarregarCTe.h"
#include "monitor/dfe/DFeRespostas.h"

namespace vero::monitor::cte {

using vero::rtl::Exception;
namespace dc = vero::documents::cte;

namespace {

constexpr const char* cCRLF = "\r\n";
constexpr auto cUTF8 = TVozuLibCodificacao::codUTF8;

void ExigirCNPJCPF(const std::string& documento) {
  if (!vero::documents::CNPJouCPFValido(documento)) throw Exception("CNPJ/CPF " + documento + " inválido.");
}

// The distribution record of the service's last answer, after a line break.
std::string TextoDistribuicao(dc::TWebServices& ws, TVozuLibRespostaTipo tipo) {
  auto& d = *ws.DistribuicaoDFe_;
  vero::rtl::TStringList arquivos;
  for (const std::string& a : d.ListaArqs) arquivos.Add(a);
  dfe::TDistribuicaoDFeResposta registro(tipo, cUTF8);
  if (d.retDistDFeInt) registro.Processar(*d.retDistDFeInt, d.Msg, d.NomeArq, arquivos);
  return cCRLF + registro.GerarTexto();
}

}  // namespace

void TMetodoStatusServico::Execute() {
  auto& status = *WS().StatusServico_;
  status.Executar();
  // An authority that reports its service stopped still gets its status
  // answered: "OK: " alone would read as a working service.
  TStatusServicoResposta registro(Tipo(), cUTF8);
  registro.Processar(CTe());
  Responder(registro.Msg + cCRLF + registro.GerarTexto());
}

void TMetodoConsultarCTe::Execute() {
  const std::string parametro = Param(0);
  auto& lista = CTe().Conhecimentos();
  lista.Clear();
  TVozuCarregarCTe carregar(CTe(), parametro, false);
  auto& consulta = *WS().Consulta_;
  consulta.ExtrairEventos = ParamBool(1);
  if (lista.Count() > 0)
    consulta.SetCTeChave(vero::documents::ExtrairChaveAcesso(lista.Items(0).CTe().infCte.Id));
  else if (vero::documents::ValidarChaveAcesso(parametro))
    consulta.SetCTeChave(parametro);
  else
    throw Exception("Parâmetro inválido. Chave do CTe inválida ou arquivo não encontrado.");
  consulta.Executar();
  TConsultaCTeResposta registro(Tipo(), cUTF8);
  registro.Processar(CTe());
  Responder(registro.Msg + cCRLF + registro.GerarTexto());
  if (vero::foundation::FilesExists(parametro)) Acrescentar(std::string(cCRLF) + "Arquivo=" + parametro);
}

void TMetodoCancelarCTe::Execute() {
  const std::string chave = Param(0);
  if (!vero::documents::vknUtil::ChaveAcessoValida(chave)) throw Exception("Chave " + chave + " inválida.");
  auto& consulta = *WS().Consulta_;
  consulta.SetCTeChave(chave);
  consulta.Executar();
  if (consulta.Protocolo.empty())
    throw Exception("Não foi possível consultar o número de Protocolo para a Chave: " + chave);
  auto& pedido = CTe().EventoCTe();
  pedido.Evento.Clear();
  auto& ev = pedido.Evento.New()->InfEvento;
  const std::string autor = Param(2);
  if (vero::rtl::Trim(autor).empty()) {
    ev.CNPJ = chave.substr(6, 14);
  } else {
    ExigirCNPJCPF(autor);
    ev.CNPJ = autor;
  }
  ev.cOrgao = vero::rtl::StrToIntDef(chave.substr(0, 2), 0);
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = vero::documents::VozuDFeConversao::TVozuTipoEvento::teCancelamento;
  ev.chCTe = consulta.CTeChave();
  ev.detEvento.nProt = consulta.Protocolo;
  ev.detEvento.xJust = Param(1);
  CTe().EnviarEvento(ParamInt(3, 1));
  TCancelamentoResposta registro(Tipo(), cUTF8);
  registro.Processar(CTe());
  Responder(registro.XMotivo + cCRLF + registro.GerarTexto());
}

namespace {

void EnviarEventoDoPedido(TVozuObjetoCTe& dono, TVozuCmd& cmd) {
  auto& cte = dono.CTe();
  cte.EnviarEvento(cte.EventoCTe().idLote);
  TEventoResposta registro(dono.GetTipoResposta(), cUTF8);
  registro.Processar(cte);
  cmd.SetResposta(cCRLF + registro.GerarTexto());
}

}  // namespace

void TMetodoEnviarEvento::Execute() {
  CTe().EventoCTe().Evento.Clear();
  CTe().EventoCTe().LerFromIni(Param(0), false);
  EnviarEventoDoPedido(Dono(), Cmd());
}

void TMetodoCartaCorrecao::Execute() {
  CTe().EventoCTe().Evento.Clear();
  CTe().EventoCTe().LerFromIni(Param(0), true);
  EnviarEventoDoPedido(Dono(), Cmd());
}

void TMetodoXMLEnviarEvento::Execute() {
  CTe().EventoCTe().Evento.Clear();
  TVozuCarregarCTeEvento carregar(CTe(), Param(0));
  EnviarEventoDoPedido(Dono(), Cmd());
}

void TMetodoInutilizarCTe::Execute() {
  WS().Inutiliza(Param(0), Param(1), ParamInt(2, 0), ParamInt(3, 0), ParamInt(4, 0), ParamInt(5, 0), ParamInt(6, 0));
  TInutilizarCTeResposta registro(Tipo(), cUTF8);
  registro.Processar(CTe());
  Responder(registro.Msg + cCRLF + registro.GerarTexto());
}

void TMetodoConsultaCadastro::Execute() {
  auto& cadastro = *WS().ConsultaCadastro;
  cadastro.UF = Param(0);
  const std::string documento = Param(1);
  if (ParamBool(2))
    cadastro.SetIE(documento);
  else if (documento.size() < 12)
    cadastro.SetCPF(documento);
  else
    cadastro.SetCNPJ(documento);
  cadastro.Executar();
  dfe::TConsultaCadastroResposta registro(Tipo(), cUTF8);
  if (cadastro.RetConsCad) registro.Processar(*cadastro.RetConsCad);
  Responder(registro.Msg + cCRLF + registro.GerarTexto());
}

void TMetodoDistribuicaoDFePorUltNSU::Execute() {
  ExigirCNPJCPF(Param(1));
  CTe().DistribuicaoDFePorUltNSU(ParamInt(0, 0), Param(1), Param(2));
  Responder(TextoDistribuicao(WS(), Tipo()));
}

void TMetodoDistribuicaoDFePorNSU::Execute() {
  ExigirCNPJCPF(Param(1));
  CTe().DistribuicaoDFePorNSU(ParamInt(0, 0), Param(1), Param(2));
  Responder(TextoDistribuicao(WS(), Tipo()));
}

void TMetodoDistribuicaoDFePorChaveCTe::Execute() {
  ExigirCNPJCPF(Param(1));
  CTe().DistribuicaoDFePorChaveCTe(ParamInt(0, 0), Param(1), Param(2));
  Responder(TextoDistribuicao(WS(), Tipo()));
}

void TMetodoDistribuicaoDFe::Execute() {
  const std::string salvo = Param(5);
  if (!salvo.empty()) {
    if (!vero::rtl::FileExists(salvo)) throw Exception("Arquivo não encontrado ou inacessível [" + salvo + "] ");
    auto& d = *WS().DistribuicaoDFe_;
    d.ListaArqs.clear();
    d.Clear();
    if (!d.retDistDFeInt) throw Exception("Serviço de distribuição sem leitor de resposta");
    auto& leitor = *d.retDistDFeInt;
    leitor.docZip.Clear();
    leitor.LerArquivo(salvo);
    leitor.LerXml();
    while (static_cast<int>(d.ListaArqs.size()) < leitor.docZip.Count()) d.ListaArqs.emplace_back();
  } else {
    ExigirCNPJCPF(Param(1));
    CTe().DistribuicaoDFe(ParamInt(0, 0), Param(1), Param(2), Param(3), Param(4));
  }
  Responder(TextoDistribuicao(WS(), Tipo()));
}

}  // namespace vero::monitor::cte
