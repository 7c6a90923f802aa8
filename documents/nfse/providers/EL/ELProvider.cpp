/*
 * Runs EL's own SOAP layout: it writes each request, reads each reply and updates the local notes
 * from it. Emission is the one flow with a session: Emite opens it, the inherited emission sends
 * the lot with HashIdentificador, and the session is closed afterwards. Queries and cancellation
 * carry the issuer's CNPJ and no identifier. Replies pass through LerRetorno, or LerRetornoSessao
 * for the session calls, which load the XML and turn exceptions into errors before a lambda picks
 * out the fields. Success rests on the Erros list being empty, so messages must be read before it
 * is judged.
 */
#include "documents/nfse/providers/EL/ELProvider.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/EL/ELCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using leitura::DataHora;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using SC = TConfigSchemas;
using conv::TMetodo;

// Login and password are required and the certificate is not, because AbrirSessao identifies the
// issuer by CNPJ and WSSenha. Enabling another service here also needs its operation in
// kOperacoes.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::MaxRpsLote>(), "5"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
// After the one schema for every message, which turns validation on.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message is the EL element itself, straight in the Body; no action,
// the whole reply kept.
constexpr TOperacaoSoap Op(TMetodo m) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmAbrirSessao),        Op(TMetodo::tmFecharSessao),   Op(TMetodo::tmRecepcionar),
    Op(TMetodo::tmConsultarSituacao),  Op(TMetodo::tmConsultarLote),  Op(TMetodo::tmConsultarNFSePorRps),
    Op(TMetodo::tmConsultarNFSe),      Op(TMetodo::tmCancelarNFSe),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoEL,
    .NameSpaceHomologacao = kNameSpaceServicoEL,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    // The opening carries the issuer's password.
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// A plain function pointer, which lets the free functions and lambdas below report errors without
// a provider object.
constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// What every reply tells of its note.
void LerNota(const TVozuXmlNode* ANota, TNFSeWebserviceResponse& AResposta) {
  // Overwrites these four fields without a null check of its own, so callers must test ANota
  // first.
  AResposta.Data = DataHora(ANota, "dataProcessamento");
  AResposta.IdNota = Texto(ANota, "idNota");
  AResposta.NumeroNota = Texto(ANota, "numero");
  AResposta.Situacao = Texto(ANota, "situacao");
}

// The child AFilho of the reply's "return" instead of it when the return's
// text holds that element.
TVozuXmlNode* NotaDoRetorno(TVozuXmlNode* ARaiz, std::string_view AFilho) {
  TVozuXmlNode* ret = Filho(ARaiz, "return");
  // The search is for the bare opening tag. With AFilho "notasFiscais", a return holding that tag
  // yields the child, while one holding idNota directly, or a tag with attributes or a prefix,
  // yields the return itself. The result is null when there is no return.
  if (ret != nullptr && !AFilho.empty() && ret->OuterXml().find("<" + std::string(AFilho) + ">") != std::string::npos)
    return Filho(ret, AFilho);
  return ret;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoEL{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceLeiauteEL,
    .Schema = "el-nfse.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_EL",
    .Leitor = "TNFSeR_EL",
    .Tabelas = el::kTabelas,
};

// ---- code tables ----

std::string TVozuNFSeProviderEL::IssRetidoDescricao(TnfseIssRetido t) {
  // Substitution gets an empty text here, while the function of the same name in the el namespace
  // answers "Não Retido" for it.
  switch (t) {
    case TnfseIssRetido::stNormal: return "Não Retido";
    case TnfseIssRetido::stRetencao: return "Retido";
    default: return {};
  }
}

// ---- session ----

std::string TVozuNFSeProviderEL::ElementoEL(std::string_view AElemento, const std::string& AConteudo) const {
  // AConteudo goes in as markup, so callers pass finished elements, not raw text. AElemento must
  // bring the "el:" prefix itself, since the declaration added here binds just that prefix and the
  // children stay without a namespace.
  return "<" + std::string(AElemento) + " xmlns:el=\"" + std::string(kNameSpaceServicoEL) + "\">" + AConteudo +
         "</" + std::string(AElemento) + ">";
}

void TVozuNFSeProviderEL::Emite() {
  // A run that stops at the opening must not show the last run's outcome.
  TNFSeEmiteResponse& emite = Componente().WebService().Emite;
  emite.Sucesso = false;
  emite.Erros().Clear();
  emite.Alertas().Clear();
  emite.Resumos().Clear();
  // Copied because TratarRetornoEmitir replaces emite.Lote with the reply's numeroLote, while the
  // closing must still use the number the session was opened with.
  const std::string lote = emite.Lote;
  AbrirSessao(lote);
  // The identifier decides, not the result of AbrirSessao: an opening that brings both an
  // identifier and messages returns false, yet the lot is still sent.
  if (HashIdentificador.empty()) return;
  TVozuNFSeProviderELBase::Emite();
  // The result is not used, but a failed closing still adds its error to the emission response,
  // after the emission's own outcome.
  FecharSessao(lote);
}

bool TVozuNFSeProviderEL::ChamarSessao(TMetodo AMetodo, TNFSeWebserviceResponse& ASessao, const std::string& ALote,
                                       TStatusNFSeX AStatus) {
  TVozuNFSeX& nfse = Componente();
  // The first status tells which session step is running and the second that a web service call is
  // under way; both are set before the client is created.
  nfse.SetStatus(AStatus);
  nfse.SetStatus(TStatusNFSeX::stNFSeEnvioWebService);
  try {
    std::unique_ptr<TVozuNFSeXWebservice> cliente = CriarServiceClient(AMetodo);
    // The lot number prefixes the client's file names only when the name check accepts it;
    // otherwise the client keeps its default.
    if (NomeDeArquivoSeguro(ALote)) cliente->PrefixoArquivo = ALote;
    const std::string& cab = GetConfigMsgDados().Cabecalho;
    // Any method other than tmAbrirSessao is sent as a closing, so the two session methods are the
    // only ones to pass here.
    ASessao.SetXmlRetorno(AMetodo == TMetodo::tmAbrirSessao ? cliente->AbrirSessao(cab, ASessao.XmlEnvio())
                                                            : cliente->FecharSessao(cab, ASessao.XmlEnvio()));
    // Means just that the call came back; the reply readers judge the content and may set it to
    // false again.
    ASessao.Sucesso = true;
    ASessao.EnvelopeEnvio = cliente->EnvioWS;
    ASessao.EnvelopeRetorno = cliente->RetornoWS;
  } catch (const std::exception& e) {
    // Reported on the emission response because ASessao is a local of AbrirSessao or FecharSessao
    // and is gone when they return.
    Erro(nfse.WebService().Emite, "X999", std::string("Erro de Conexão: ") + e.what());
    nfse.SetStatus(TStatusNFSeX::stNFSeOcioso);
    return false;
  }
  // After a good call the status is left waiting, and the caller sets it to idle once the reply is
  // read.
  nfse.SetStatus(TStatusNFSeX::stNFSeAguardaProcesso);
  return true;
}

bool TVozuNFSeProviderEL::AbrirSessao(const std::string& ALote) {
  // Cleared before anything can fail, so that Emite cannot send a lot with the identifier of an
  // earlier session.
  HashIdentificador.clear();
  TNFSeEmiteResponse& emite = Componente().WebService().Emite;
  TNFSeAbreSessaoResponse sessao;
  sessao.Lote = ALote;
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  // Only the first missing item is reported, in the order lot, CNPJ, password.
  if (ALote.empty()) {
    Erro(emite, "X111", "Número do Lote não informado.");
  } else if (emitente.CNPJ.empty()) {
    Erro(emite, "X130", "Emitente.CNPJ não informado.");
  } else if (emitente.WSSenha.empty()) {
    Erro(emite, "X120", "Emitente.WSSenha não informada.");
  } else {
    sessao.SetXmlEnvio(ElementoEL("el:autenticarContribuinte",
                                  Elemento("identificacaoPrestador", fnd::OnlyNumber(emitente.CNPJ)) +
                                      Elemento("senha", emitente.WSSenha)));
  }
  // A refused opening still goes out, empty: its reply decides.
  if (!ChamarSessao(TMetodo::tmAbrirSessao, sessao, ALote, TStatusNFSeX::stNFSeAbrirSessao)) return false;
  TratarRetornoAbrirSessao(sessao);
  Componente().SetStatus(TStatusNFSeX::stNFSeOcioso);
  return sessao.Sucesso;
}

void TVozuNFSeProviderEL::TratarRetornoAbrirSessao(TNFSeAbreSessaoResponse& AResposta) {
  LerRetornoSessao(AResposta, [&](TVozuXmlNode* raiz) {
    HashIdentificador = Texto(raiz, "return");
    // A return that is itself a message list carries no identifier.
    const TVozuXmlNode* ret = Filho(raiz, "return");
    if (ret != nullptr && !ret->ChildNodes().FindAllLocal("mensagens").empty()) HashIdentificador.clear();
    // X215 goes to the emission response, where the user sees it; the service's own messages were
    // added to the session response by LerRetornoSessao.
    if (HashIdentificador.empty()) {
      Erro(Componente().WebService().Emite, "X215", "Identificacao do Prestador ou Senha inválida.");
      AResposta.Sucesso = false;
      return;
    }
    AResposta.HashIdentificador = HashIdentificador;
    // With messages present this turns false, but HashIdentificador stays set, and that is what
    // Emite tests.
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
  });
}

bool TVozuNFSeProviderEL::FecharSessao(const std::string& ALote) {
  TNFSeFechaSessaoResponse sessao;
  sessao.Lote = ALote;
  // Neither this method nor its reply reader clears the provider's identifier; it stays until the
  // next opening starts.
  sessao.HashIdentificador = HashIdentificador;
  sessao.SetXmlEnvio(ElementoEL("el:finalizarSessao", Elemento("hashIdentificador", HashIdentificador)));
  if (!ChamarSessao(TMetodo::tmFecharSessao, sessao, ALote, TStatusNFSeX::stNFSeFecharSessao)) return false;
  TratarRetornoFecharSessao(sessao);
  Componente().SetStatus(TStatusNFSeX::stNFSeOcioso);
  return sessao.Sucesso;
}

void TVozuNFSeProviderEL::TratarRetornoFecharSessao(TNFSeFechaSessaoResponse& AResposta) {
  LerRetornoSessao(AResposta, [&](TVozuXmlNode*) { AResposta.Sucesso = AResposta.Erros().Count() == 0; });
}

void TVozuNFSeProviderEL::LerRetornoSessao(TNFSeWebserviceResponse& AResposta,
                                           const std::function<void(TVozuXmlNode*)>& ALer) {
  TNFSeEmiteResponse& emite = Componente().WebService().Emite;
  if (AResposta.XmlRetorno().empty()) {
    Erro(emite, "X201", "WebService retornou um XML vazio.");
    AResposta.Sucesso = false;
    return;
  }
  try {
    // The nodes belong to this document, so ALer must copy what it needs and keep no node pointer
    // after it returns.
    TVozuXmlDocument doc;
    doc.LoadFromXml(AResposta.XmlRetorno());
    TVozuXmlNode* raiz = doc.Root();
    // Caught just below, so an empty document ends as X999 with Sucesso false, like XML that fails
    // to load.
    if (raiz == nullptr) throw vero::rtl::Exception("Arquivo xml vazio.");
    // Has to precede ALer, since both session readers set Sucesso from the number of errors found
    // here.
    ProcessarMensagemErros(raiz, AResposta, "return", "mensagens");
    ALer(raiz);
  } catch (const std::exception& e) {
    Erro(emite, "X999", std::string("Erro de Conexão: ") + e.what());
    AResposta.Sucesso = false;
  }
}

// ---- requests ----

std::string TVozuNFSeProviderEL::PrepararRpsParaLote(const std::string& AXml) {
  // Takes the content of the Rps element and wraps it in a bare one, so attributes of the original
  // opening tag do not enter the lot.
  return "<Rps>" + fnd::SeparaDados(AXml, "Rps", false, true, true) + "</Rps>";
}

void TVozuNFSeProviderEL::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  const std::string cnpj = fnd::OnlyNumber(CNPJEmitente());
  const std::string& lote = AResposta.Lote;
  // The Id is the lot number padded with zeros to 13 characters: "123" becomes "0000000000123",
  // and a number of 13 or more stays as it is. NumeroLote below keeps the unpadded number.
  const std::string id = lote.size() < 13 ? std::string(13 - lote.size(), '0') + lote : lote;
  const std::string ns(kNameSpaceLeiauteEL);
  // IndicacaoCpfCnpj follows the length of the digits: 14, a CNPJ, gives "2" and any other length
  // gives "1". QuantidadeRps counts the component's notes, so AParams.Xml has to hold exactly
  // those.
  const std::string documento =
      "<LoteRps xmlns=\"" + ns +
      "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
      "xsi:schemaLocation=\"" +
      ns + " el-nfse.xsd \">" + Elemento("Id", id) + Elemento("NumeroLote", lote) +
      Elemento("QuantidadeRps", std::to_string(Componente().NotasFiscais().Count())) + "<IdentificacaoPrestador>" +
      Elemento("CpfCnpj", cnpj) + Elemento("IndicacaoCpfCnpj", cnpj.size() == 14 ? "2" : "1") +
      Elemento("InscricaoMunicipal", fnd::OnlyNumber(InscMunEmitente())) + "</IdentificacaoPrestador>" +
      "<ListaRps>" + AParams.Xml + "</ListaRps></LoteRps>";
  // The lot travels as CDATA, which makes it text inside "arquivo" and lets it keep its own
  // default namespace apart from the envelope. HashIdentificador must come from the opening done
  // by Emite.
  AResposta.SetXmlEnvio(ElementoEL("el:EnviarLoteRpsEnvio", Elemento("identificacaoPrestador", cnpj) +
                                                                Elemento("hashIdentificador", HashIdentificador) +
                                                                "<arquivo>" + IncluirCDATA(documento) + "</arquivo>"));
}

void TVozuNFSeProviderEL::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  // Without a protocol the method returns before setting any envelope; the other query and cancel
  // preparations treat their missing key the same way.
  if (AResposta.Protocolo.empty()) {
    Erro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  AResposta.SetXmlEnvio(ElementoEL("el:ConsultarSituacaoLoteRpsEnvio",
                                   Elemento("identificacaoPrestador", fnd::OnlyNumber(CNPJEmitente())) +
                                       Elemento("numeroProtocolo", AResposta.Protocolo)));
}

void TVozuNFSeProviderEL::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    Erro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  // Differs from the situation query in the element name alone; both look the lot up by the
  // protocol that TratarRetornoEmitir stored.
  AResposta.SetXmlEnvio(ElementoEL("el:ConsultarLoteRpsEnvio",
                                   Elemento("identificacaoPrestador", fnd::OnlyNumber(CNPJEmitente())) +
                                       Elemento("numeroProtocolo", AResposta.Protocolo)));
}

void TVozuNFSeProviderEL::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  // The RPS is identified by its number alone; no series or type is sent.
  AResposta.SetXmlEnvio(ElementoEL("el:ConsultarNfseRpsEnvio",
                                   Elemento("identificacaoRps", AResposta.NumRPS) +
                                       Elemento("identificacaoPrestador", fnd::OnlyNumber(CNPJEmitente()))));
}

void TVozuNFSeProviderEL::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  // Just the starting number is read, so one note is asked for at a time, not a range.
  const std::string& numero = AResposta.InfConsultaNFSe().NumeroIniNFSe;
  if (numero.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio(ElementoEL("el:ConsultarNfseEnvio",
                                   Elemento("identificacaoPrestador", fnd::OnlyNumber(CNPJEmitente())) +
                                       Elemento("numeroNfse", numero)));
}

void TVozuNFSeProviderEL::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  // The note's number and the issuer are all that is sent; a cancellation code or reason in
  // InfCancelamento is not.
  const std::string& numero = AResposta.InfCancelamento().NumeroNFSe;
  if (numero.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  AResposta.SetXmlEnvio(ElementoEL("el:CancelarNfseEnvio",
                                   Elemento("identificacaoPrestador", fnd::OnlyNumber(CNPJEmitente())) +
                                       Elemento("numeroNfse", numero)));
}

// ---- replies ----

void TVozuNFSeProviderEL::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                 const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  // With no list element the messages are looked for directly under the root, so both reply shapes
  // share the loop.
  if (lista == nullptr) lista = ARaiz;
  for (TVozuXmlNode* msg : lista->ChildNodes().FindAllLocal(AMensagem)) {
    // The nested form has another "mensagens" inside the message; when that gives no text, the
    // element's own content is taken.
    std::string texto = Texto(msg, "mensagens");
    if (texto.empty()) texto = msg->Content();
    // The item is added before the text is parsed, so each message found counts as an error, even
    // an empty one, and makes the Sucesso set from the count false.
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    if (texto.find(" - ") == std::string::npos) {
      e.Descricao = texto;
      continue;
    }
    // "E10 - CNPJ inválido - Corrija" splits into code "E10", description "CNPJ inválido" and
    // correction "Corrija". A "|" already in the text splits it as well.
    const std::vector<std::string> partes =
        fnd::DividirTextoEmArray('|', vero::rtl::StringReplace(texto, " - ", "|", vero::rtl::rfReplaceAll));
    if (partes.size() < 2) {
      // Every separator inside quotes: the text is all description.
      e.Descricao = texto;
      continue;
    }
    e.Codigo = partes[0];
    e.Descricao = partes[1];
    // Exactly three parts are needed for a correction; with four or more, the first two are kept
    // and the rest is dropped.
    if (partes.size() == 3) e.Correcao = partes[2];
  }
}

void TVozuNFSeProviderEL::LerRetorno(TNFSeWebserviceResponse& AResposta, bool AMensagens,
                                     const std::function<void(TVozuXmlNode*)>& ALer) {
  try {
    TVozuXmlDocument doc;
    // doc owns the nodes and must outlive ALer, which is why the reading is done through a
    // callback and not by returning the root.
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    // Sucesso is settled before ALer runs, so a reader may rely on it or change it.
    if (AMensagens) {
      ProcessarMensagemErros(raiz, AResposta, "return", "mensagens");
      AResposta.Sucesso = AResposta.Erros().Count() == 0;
    }
    ALer(raiz);
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderEL::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  // Passes false to read the messages itself: without a "return" element it stops with Sucesso and
  // the fields untouched, instead of counting no messages as success.
  LerRetorno(AResposta, false, [&](TVozuXmlNode* raiz) {
    TVozuXmlNode* ret = Filho(raiz, "return");
    if (ret == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "return", "mensagens");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    AResposta.Data = DataHora(ret, "dataRecebimento");
    // Replaces the lot number that was sent, which is why Emite keeps its own copy for the
    // closing.
    AResposta.Lote = Texto(ret, "numeroLote");
    AResposta.Protocolo = Texto(ret, "numeroProtocolo");
  });
}

void TVozuNFSeProviderEL::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  LerRetorno(AResposta, true, [&](TVozuXmlNode* raiz) {
    TVozuXmlNode* ret = Filho(raiz, "return");
    if (ret == nullptr) return;
    AResposta.Lote = Texto(ret, "numeroLote");
    AResposta.Situacao = Texto(ret, "situacaoLoteRps");
    bool ok = false;
    // The conversion flag is ignored: "4" gives "Lote Processado com Sucesso", while an unknown
    // code gets the first text, "Lote Não Processado". Situacao keeps the code as received, so
    // check that to tell the two apart.
    AResposta.DescSituacao = SituacaoLoteRpsDescricao(StrToSituacaoLoteRps(ok, AResposta.Situacao));
  });
}

void TVozuNFSeProviderEL::AtualizarNota(TNotaFiscal& ANota, TVozuXmlNode* ANotaRetorno) {
  // The RPS XML is preferred as the source; a note loaded without one falls back to its NFS-e XML.
  const std::string xml = ANota.XmlRps.empty() ? ANota.GetXmlNfse() : ANota.XmlRps;
  ANota.SetXmlNfse(MontarXmlNfse(xml, ANotaRetorno->OuterXml()));
  // Comes after SetXmlNfse because the file is named from the note's number, which is read from
  // the rebuilt XML.
  SalvarXmlNfse(ANota, fnd::OnlyNumber(ANota.NFSe().Numero));
}

void TVozuNFSeProviderEL::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  LerRetorno(AResposta, true, [&](TVozuXmlNode* raiz) {
    TVozuXmlNode* nota = NotaDoRetorno(raiz, "notasFiscais");
    if (nota == nullptr) return;
    LerNota(nota, AResposta);
    AResposta.idDps = Texto(nota, "idRps");
    AResposta.NumeroRps = Texto(nota, "rpsNumero");
    TNotasFiscais& notas = Componente().NotasFiscais();
    // With no local notes the response keeps the fields read above, but gets no summaries and no
    // X203.
    if (notas.Count() == 0) return;
    // The service answers in two shapes: several nfeRpsNotaFiscal items, or the fields of one note
    // directly in this element. An empty list means the second.
    const std::vector<TVozuXmlNode*> itens = nota->ChildNodes().FindAllLocal("nfeRpsNotaFiscal");
    auto resumir = [&](TVozuXmlNode* no) {
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.idNota = Texto(no, "idNota");
      r.Reservado1 = Texto(no, "idRps");
      r.NumeroNota = Texto(no, "numero");
      r.Data = DataHora(no, "dataProcessamento");
      r.Situacao = Texto(no, "situacao");
      r.NumeroRps = Texto(no, "rpsNumero");
    };
    if (itens.empty()) {
      // No items and no number either means that the reply holds no note at all.
      if (AResposta.NumeroNota.empty()) {
        Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
        return;
      }
      resumir(nota);
      // The NFS-e number is tried first; a local note still without one is then found by its RPS
      // number.
      TNotaFiscal* local = notas.FindByNFSe(AResposta.NumeroNota);
      if (local == nullptr) local = notas.FindByRps(AResposta.NumeroRps);
      if (local != nullptr) AtualizarNota(*local, nota);
      return;
    }
    for (TVozuXmlNode* item : itens) {
      // Each item gets a summary, even when no local note has its RPS number; only the matching
      // notes are rebuilt and saved.
      resumir(item);
      if (TNotaFiscal* local = notas.FindByRps(Texto(item, "rpsNumero"))) AtualizarNota(*local, item);
    }
  });
}

void TVozuNFSeProviderEL::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerRetorno(AResposta, true, [&](TVozuXmlNode* raiz) {
    // The note may be wrapped in nfeRpsNotaFiscal or lie directly in the return; both end in the
    // same reading.
    TVozuXmlNode* nota = NotaDoRetorno(raiz, "nfeRpsNotaFiscal");
    if (nota == nullptr) return;
    LerNota(nota, AResposta);
    AResposta.NumRPS = Texto(nota, "rpsNumero");
    if (TNotaFiscal* local = Componente().NotasFiscais().FindByRps(AResposta.NumRPS)) AtualizarNota(*local, nota);
  });
}

void TVozuNFSeProviderEL::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  LerRetorno(AResposta, true, [&](TVozuXmlNode* raiz) {
    // This reply is read in one shape alone, with the note's fields directly in the return, so no
    // inner element is looked for.
    TVozuXmlNode* nota = Filho(raiz, "return");
    if (nota == nullptr) return;
    LerNota(nota, AResposta);
    AResposta.NumeroRps = Texto(nota, "rpsNumero");
    if (TNotaFiscal* local = Componente().NotasFiscais().FindByRps(AResposta.NumeroRps)) AtualizarNota(*local, nota);
  });
}

void TVozuNFSeProviderEL::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  LerRetorno(AResposta, true, [&](TVozuXmlNode* raiz) {
    TVozuXmlNode* nota = NotaDoRetorno(raiz, "nfeRpsNotaFiscal");
    if (nota == nullptr) return;
    // The local note is left as it is; the cancellation shows in the response's Situacao, and in
    // Sucesso when no message came back.
    LerNota(nota, AResposta);
  });
}

std::string TVozuNFSeProviderEL::MontarXmlNfse(const std::string& AXmlNota, const std::string& AXmlRetorno) const {
  const std::string rps = fnd::SeparaDados(AXmlNota, "Rps", false, true, true);
  // grupo keeps the element's own tags and valor returns just the content, which is why Id, Numero
  // and NumeroRps are wrapped by hand below and the groups are not.
  auto grupo = [&](std::string_view nome) { return fnd::SeparaDados(rps, nome, true, true, true); };
  auto valor = [&](std::string_view nome) { return fnd::SeparaDados(AXmlRetorno, nome, false, true, true); };
  // The reply supplies the identity of the note and the RPS everything else: a returned numero of
  // 57 becomes Numero 57, beside the Servicos and Valores that were sent. The order of the pieces
  // is the order of the elements in the result.
  return "<notasFiscais xmlns=\"" + std::string(kNameSpaceLeiauteEL) + "\"><Nfse><Id>" + valor("idNota") + "</Id>" +
         grupo("LocalPrestacao") + grupo("IssRetido") + grupo("DataEmissao") + "<IdentificacaoNfse><Numero>" +
         valor("numero") + "</Numero><NumeroRps>" + valor("rpsnumero") + "</NumeroRps><Serie>NFS-e</Serie>" +
         grupo("Tipo") + "</IdentificacaoNfse>" + grupo("DadosPrestador") + grupo("DadosTomador") +
         grupo("Servicos") + grupo("Valores") + grupo("Status") + "</Nfse></notasFiscais>";
}

}  // namespace vero::documents::nfse
