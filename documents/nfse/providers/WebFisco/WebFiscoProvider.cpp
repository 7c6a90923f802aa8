#include "documents/nfse/providers/WebFisco/WebFiscoProvider.h"

#include <exception>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using SC = TConfigSchemas;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The implementer's own base of the WebFisco service.
constexpr TDefinicaoClienteSoap kCliente = webfisco::Cliente("https://www.webfiscotecnologia.com.br/issqn/wservice/");

// What each answer holds when it is the service's.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "okk"},
    {TServicoNFSe::ConsultaNFSeporRps, "okk|nfenumero"},
    {TServicoNFSe::ConsultaNFSe, "okk|nfenumero"},
    {TServicoNFSe::CancelaNFSe, "okk"},
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// A string-typed parameter of the call; the value as text.
std::string Parametro(std::string_view nome, const std::string& valor) {
  const std::string n(nome);
  return "<" + n + " xsi:type=\"xsd:string\">" + fnd::EscaparTextoXml(valor) + "</" + n + ">";
}

std::string SemEntidadeAmp(const std::string& s) {
  return vero::rtl::StringReplace(s, "&amp;", "&", vero::rtl::rfReplaceAll);
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoWebFisco{
    .Geral = kGeral,
    .Schemas = kSchemas,
    // No message has a namespace.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_WebFisco",
    .Leitor = "TNFSeR_WebFisco",
    .Retornos = kRetornos,
};

void TVozuNFSeProviderWebFisco::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
}

void TVozuNFSeProviderWebFisco::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = ALista.empty() ? nullptr : Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "Codigo");
    e.Descricao = Texto(item, "Descricao");
    if (e.Descricao.empty()) e.Descricao = vero::rtl::Trim(item->Content());
    e.Correcao.clear();
  }
}

void TVozuNFSeProviderWebFisco::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.Situacao = Texto(raiz, "okk");
    if (AResposta.Situacao != "OK") ProcessarMensagemErros(raiz, AResposta, "", "okk");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

bool TVozuNFSeProviderWebFisco::VerificarCredenciais(TNFSeWebserviceResponse& AResposta) {
  const TGeralConfNFSe& geral = Componente().Configuracoes().Geral();
  const auto& emitente = geral.Emitente();
  if (emitente.CNPJ.empty()) {
    Erro(AResposta, "X130", "Emitente.CNPJ não informado.");
  } else if (emitente.WSUser.empty()) {
    Erro(AResposta, "X119", "Emitente.WSUser não informado.");
  } else if (emitente.WSSenha.empty()) {
    Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
  } else if (geral.CNPJPrefeitura().empty()) {
    Erro(AResposta, "X133", "Geral.CNPJPrefeitura não informado.");
  } else {
    return true;
  }
  return false;
}

std::string TVozuNFSeProviderWebFisco::Mensagem(std::string_view AElemento, const std::string& ANumero,
                                                std::string_view ATipo, const std::string& AFim) {
  const TGeralConfNFSe& geral = Componente().Configuracoes().Geral();
  const auto& emitente = geral.Emitente();
  const std::string e(AElemento);
  // The city hall's CNPJ goes as stored, the issuer's values trimmed.
  return "<" + e + ">" + Parametro("usuario", vero::rtl::Trim(emitente.WSUser)) +
         Parametro("pass", vero::rtl::Trim(emitente.WSSenha)) + Parametro("prf", geral.CNPJPrefeitura()) +
         Parametro("usr", vero::rtl::Trim(emitente.CNPJ)) + Parametro("ctr", ANumero) +
         Parametro("tipo", std::string(ATipo)) + AFim + "</" + e + ">";
}

void TVozuNFSeProviderWebFisco::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumeroRps.empty()) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (!VerificarCredenciais(AResposta)) return;
  AResposta.SetXmlEnvio(Mensagem("ConsultaNfe", AResposta.NumeroRps, "2"));
}

void TVozuNFSeProviderWebFisco::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const std::string& numero = AResposta.InfConsultaNFSe().NumeroIniNFSe;
  if (numero.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (!VerificarCredenciais(AResposta)) return;
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio(Mensagem("ConsultaNfe", numero, "1"));
}

void TVozuNFSeProviderWebFisco::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty() && inf.NumeroRps == 0) {
    Erro(AResposta, "X134", "Número da NFSe ou RPS não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  if (!VerificarCredenciais(AResposta)) return;
  // The RPS wins when both are given.
  const bool porRps = inf.NumeroRps != 0;
  AResposta.SetXmlEnvio(Mensagem("CancelaNfe", porRps ? std::to_string(inf.NumeroRps) : inf.NumeroNFSe,
                                 porRps ? "2" : "1", Parametro("obs", inf.MotCancelamento)));
}

void TVozuNFSeProviderWebFisco::LerConsulta(TNFSeWebserviceResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.Situacao = Texto(raiz, "okk");
    AResposta.NumeroRps = Texto(raiz, "nfenumerorps");
    AResposta.NumeroNota = Texto(raiz, "nfenumero");
    AResposta.Data = LerConteudoTag(Filho(raiz, "nfedata"), TFormatoCampo::fcData).AsDateTime() +
                     LerConteudoTag(Filho(raiz, "nfehora"), TFormatoCampo::fcHora).AsDateTime();
    AResposta.CodigoVerificacao = Texto(raiz, "nfeautenticacao");
    AResposta.Link = SemEntidadeAmp(Texto(raiz, "nfelink"));
    if (vero::rtl::UpperCase(Texto(raiz, "nfestatus")) == "SIM") AResposta.DescSituacao = "NFSe Cancelada";
    if (AResposta.Situacao != "OK") ProcessarMensagemErros(raiz, AResposta, "", "okk");
    // A refusal too is kept in the note list; a page in place of the
    // answer (no "okk", no number) is none.
    if (Filho(raiz, "okk") == nullptr && AResposta.NumeroNota.empty()) return;
    TNotasFiscais& notas = Componente().NotasFiscais();
    TNotaFiscal* nota = AResposta.NumeroRps.empty() ? nullptr : notas.FindByRps(AResposta.NumeroRps);
    if (nota == nullptr && !AResposta.NumeroNota.empty()) nota = notas.FindByNFSe(AResposta.NumeroNota);
    TNotaFiscal& carregada = CarregarXmlNfse(nota, *raiz);
    SalvarXmlNfse(carregada, fnd::OnlyNumber(AResposta.NumeroNota.empty() ? AResposta.NumeroRps : AResposta.NumeroNota));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderWebFisco::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerConsulta(AResposta);
}

void TVozuNFSeProviderWebFisco::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  LerConsulta(AResposta);
}

void TVozuNFSeProviderWebFisco::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    TRetCancelamento& ret = AResposta.RetCancelamento();
    ret.MSgCanc = Texto(raiz, "okk");
    ret.Link = SemEntidadeAmp(ret.MSgCanc);
    if (ret.Link.starts_with("https") || ret.Link.starts_with("http:") || ret.Link.starts_with("www.")) {
      ret.Sucesso = "SIM";
      return;
    }
    ret.Sucesso = "NÃO";
    ret.Link.clear();
    // A refusal is no success of the run either: the answer is its error.
    ProcessarMensagemErros(raiz, AResposta, "", "okk");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
