// Cancellation, substitution, link, token, events, municipal parameters,
// the official DANFSe download, and the DANFSe the monitor draws: printed,
// saved as PDF or mailed.

#include <vector>

#include "documents/nfse/VozuNFSeXDANFSeClass.h"
#include "documents/nfse/VozuNFSeXRequisicoes.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/config/PortaPermitida.h"
#include "monitor/nfse/MetodosNFSe.h"
#include "monitor/nfse/NFSeRespostas.h"
#include "monitor/nfse/VozuCarregarNFSe.h"

namespace vero::monitor::nfse {

namespace dn = vero::documents::nfse;
namespace conv = vero::documents::VozuNFSeXConversao;
using vero::rtl::Exception;
using vero::rtl::TStringList;

void TMetodoCancelarNFSe::Execute() {
  dn::TInfCancelamento pedido;
  pedido.LerFromIni(Param(0));
  NFSe().CancelarNFSe(pedido);
  ResponderCom<TCancelarNFSeResposta>(NFSe().WebService().CancelaNFSe);
}

void TMetodoSubstituirNFSe::Execute() {
  NFSe().SubstituirNFSe(Param(0), Param(1), Param(2), Param(3), Param(4), Param(5), "");
  ResponderCom<TSubstituirNFSeResposta>(NFSe().WebService().SubstituiNFSe);
}

void TMetodoLinkNFSe::Execute() {
  TLinkNFSeResposta registro(Tipo(), TVozuLibCodificacao::codUTF8);
  registro.Processar(NFSe().LinkNFSe(Param(0), Param(1), Param(2), Param(3), ""));
  AcrescentarRegistro(registro);
}

void TMetodoGerarTokenNFSe::Execute() {
  NFSe().GerarToken();
  ResponderCom<TGerarTokenResposta>(NFSe().WebService().GerarToken);
}

void TMetodoEnviarEventoNFSe::Execute() {
  dn::TInfEvento pedido;
  pedido.LerFromIni(Param(0));
  NFSe().EnviarEvento(pedido);
  ResponderCom<TEnviarEventoResposta>(NFSe().WebService().EnviarEvento);
}

void TMetodoConsultarEventoNFSe::Execute() {
  const std::string chave = Param(0), tipoTexto = Param(1);
  const int sequencia = ParamInt(2, 0);
  bool ok = false;
  const conv::TtpEvento tipo = conv::StrTotpEvento(ok, tipoTexto);
  dn::TNFSeConsultarEventoResponse& r = NFSe().WebService().ConsultarEvento;
  if (!chave.empty() && tipoTexto.empty() && sequencia == 0) {
    NFSe().ConsultarEvento(chave);
  } else if (!chave.empty() && !tipoTexto.empty() && sequencia == 0) {
    NFSe().ConsultarEvento(chave, ok ? tipo : conv::TtpEvento::teCancelamento);
  } else if (!chave.empty() && !tipoTexto.empty() && sequencia > 0) {
    NFSe().ConsultarEvento(chave, ok ? tipo : conv::TtpEvento::teCancelamento, sequencia);
  } else {
    // No query was sent: the answer must not carry an older query's result
    // as if it were this one's.
    r.Clear();
  }
  ResponderCom<TConsultaEventoResposta>(r);
}

void TMetodoConsultarParametrosNFSe::Execute() {
  const auto tipo = static_cast<conv::TParamMunic>(ParamInt(0, 0));
  NFSe().ConsultarParametros(tipo, Param(1), ParamData(2, vero::rtl::DateOf(NFSe().Agora())), Param(3));
  ResponderCom<TConsultaParametrosResposta>(NFSe().WebService().ConsultarParam);
}

void TMetodoObterDANFSE::Execute() {
  NFSe().ObterDANFSE(Param(0));
  dn::TNFSeObterDANFSEResponse& r = NFSe().WebService().ObterDANFSE;
  TConsultaNFSeResposta registro(Tipo(), TVozuLibCodificacao::codUTF8);
  registro.ProcessarComum(r);
  registro.Metodo = static_cast<int32_t>(r.Metodo);
  registro.Situacao = r.Situacao;
  registro.XmlRetorno = vero::foundation::EncodeBase64(registro.XmlRetorno);
  AcrescentarRegistro(registro);
}

namespace {

// The note list emptied, the report's taker block too.
void PrepararNota(dn::TVozuNFSeX& nfse) {
  nfse.NotasFiscais().Clear();
  if (dn::TVozuNFSeXDANFSeClass* danfse = nfse.DANFSE()) {
    dn::TTomadorConfig& t = danfse->Tomador();
    t.SetInscricaoEstadual("");
    t.SetInscricaoMunicipal("");
    t.SetFone("");
    t.SetEndereco("");
    t.SetComplemento("");
    t.SetEmail("");
  }
}

std::string Mensagem(const std::exception& e) {
  const auto* rtl = dynamic_cast<const Exception*>(&e);
  return rtl != nullptr ? rtl->Message() : std::string(e.what());
}

// What the national DANFSe cannot print is refused before anything is
// written.
void VerificarNotas(dn::TVozuNFSeX& nfse) {
  if (const dn::TVozuNFSeXDANFSeClass* danfse = nfse.DANFSE()) danfse->VerificarNotasPadraoNacional();
}

void Separar(const std::string& texto, TStringList& lista) {
  std::vector<std::string> partes;
  vero::foundation::SepararTextoEmLista(texto, partes, '"', ';');
  for (const std::string& p : partes) lista.Add(p);
}

}  // namespace

void TMetodoImprimirNFSe::Execute() {
  const int copias = ParamInt(2, 0);
  const bool preview = ParamBool(3);
  PrepararNota(NFSe());
  TVozuCarregarNFSe carregar(NFSe(), Param(0), true);
  VerificarNotas(NFSe());
  if (dn::TVozuNFSeXDANFSeClass* danfse = NFSe().DANFSE()) {
    if (!vero::rtl::Trim(Param(1)).empty()) danfse->SetImpressora(Param(1));
    if (copias > 0) danfse->SetNumCopias(copias);
    danfse->SetMostraPreview(preview);
  }
  Notas().Imprimir();
  Responder("");
}

void TMetodoImprimirPDFNFSe::Execute() {
  PrepararNota(NFSe());
  TVozuCarregarNFSe carregar(NFSe(), Param(0), true);
  VerificarNotas(NFSe());
  Notas().ImprimirPDF();
  Responder(NFSe().DANFSE()->ArquivoPDF());
}

void TMetodoEnviarEmailNFSe::Execute() {
  const std::string para = Param(0), nota = Param(1), assunto = Param(3);
  const bool pdf = ParamBool(2);
  PrepararNota(NFSe());
  TStringList corpo, copias, anexos, responderA;
  TVozuCarregarNFSe carregar(NFSe(), nota, true);
  Dono().DoConfiguraDANFe(true, "");
  if (pdf) VerificarNotas(NFSe());
  const TMonitorConfig& config = Config();
  corpo.SetText(Dono().DoSubstituirVariaveis(vero::foundation::StringToBinaryString(config.Email.MensagemNFSe)));
  Separar(Param(4), copias);
  TStringList pedidos;
  Separar(Param(5), pedidos);
  // The files a client adds to a mail leave the machine with it.
  for (int i = 0; i < pedidos.Count(); ++i) {
    ValidarEnvioComando(pedidos[i], config);
    anexos.Add(pedidos[i]);
  }
  Separar(Param(6), responderA);
  try {
    const std::string titulo = Dono().DoSubstituirVariaveis(assunto.empty() ? config.Email.AssuntoNFSe : assunto);
    Notas().Items(0).EnviarEmail(para, titulo, &corpo, pdf, &copias, &anexos, &responderA, true, nullptr);
  } catch (const std::exception& e) {
    throw Exception("Erro ao enviar email\r\n" + Mensagem(e));
  }
  Responder(config.Email.SegundoPlano ? "Enviando e-mail em segundo plano..." : "E-mail enviado com sucesso!");
}

}  // namespace vero::monitor::nfse
