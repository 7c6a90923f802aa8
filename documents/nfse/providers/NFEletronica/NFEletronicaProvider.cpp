#include "documents/nfse/providers/NFEletronica/NFEletronicaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::Elemento;
using leitura::Filho;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using SC = TConfigSchemas;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarSituacaoAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLinkNfse>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "nfse.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "nfse.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "nfse.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLinkNFSe>(), "nfse.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "nfse.xsd"),
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The token pair of every call.
constexpr std::string_view kToken =
    "<ws:token_nick>{ChaveAcesso}</ws:token_nick><ws:token_pass>{ChaveAutoriz}</ws:token_pass>";

// The message as XML in the operation element (the batch in "ws:doc"), the
// token pair after it (before it in the NFS-e query); the action the
// service address + "/" + the method.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view arg = {},
                           bool tokenAntes = false) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ws", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = arg, .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::NameSpaceOperacao,
          .Antes = tokenAntes ? kToken : std::string_view(), .Depois = tokenAntes ? std::string_view() : kToken};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "UploadArquivo", "ws:doc"),
    Op(TMetodo::tmConsultarNFSePorRps, "Consulta_Ref_Detalhe"),
    Op(TMetodo::tmConsultarNFSe, "ConsultaXmlNota", {}, true),
    Op(TMetodo::tmConsultarLinkNFSe, "Consulta_Link"),
    Op(TMetodo::tmCancelarNFSe, "Cancela_NFe"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// The answers are method results: what each must hold.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "UploadArquivoResult|ListaMensagemRetorno"},
    {TServicoNFSe::ConsultaNFSeporRps, "Consulta_Ref_DetalheResult|ListaMensagemRetorno"},
    {TServicoNFSe::ConsultaNFSe, "ConsultaXmlNotaResult|ListaMensagemRetorno"},
    {TServicoNFSe::ConsultaLinkNFSe, "Consulta_LinkResult|ListaMensagemRetorno"},
    {TServicoNFSe::CancelaNFSe, "Cancela_NFeResult|ListaMensagemRetorno"},
};

// The result's text; its markup when it holds elements.
std::string Resultado(const TVozuXmlNode* raiz, std::string_view nome) {
  const TVozuXmlNode* f = Filho(raiz, nome);
  if (f == nullptr) return {};
  // Text nodes are children too: only markup in it makes it XML.
  const std::string interior = f->InnerXml();
  return interior.find('<') != std::string::npos ? interior : f->Content();
}

bool PareceXml(const std::string& x) {
  return x.find('<') != std::string::npos && x.find('>') != std::string::npos;
}

// One error with an empty code and the text, under the result's name.
std::string DocumentoDeErro(const std::string& AElemento, const std::string& ATexto) {
  return "<" + AElemento + "><ListaMensagemRetorno><MensagemRetorno><Codigo></Codigo><Mensagem>" +
         vero::foundation::EscaparTextoXml(ATexto) + "</Mensagem><Correcao></Correcao></MensagemRetorno>" +
         "</ListaMensagemRetorno></" + AElemento + ">";
}

// The reply's document; "X201" when empty.
bool Carregar(TNFSeWebserviceResponse& r, TVozuXmlDocument& doc) {
  if (r.XmlRetorno().empty()) {
    TNFSeEventoCollectionItem& e = *r.Erros().New();
    e.Codigo = "X201";
    e.Descricao = "WebService retornou um XML vazio.";
    return false;
  }
  doc.LoadFromXml(r.XmlRetorno());
  return true;
}

// A plain text answer in place of the reply, read again.
TVozuXmlNode* TrocarPorErro(TNFSeWebserviceResponse& r, TVozuXmlDocument& doc, const std::string& AElemento,
                            const std::string& ATexto) {
  r.SetXmlRetorno(DocumentoDeErro(AElemento, ATexto));
  doc.LoadFromXml(r.XmlRetorno());
  return doc.Root();
}

}  // namespace

// The reply's messages; a blank answer put into the error list reads as
// no message, and would pass for a success: it is the one empty error.
void TVozuNFSeProviderNFEletronica::LerErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, bool ATrocada,
                                            const std::string& ATexto) {
  const int antes = AResposta.Erros().Count();
  ProcessarMensagemErros(ARaiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  if (ATrocada && vero::rtl::Trim(ATexto).empty() && AResposta.Erros().Count() == antes) AResposta.Erros().New();
}

extern const TDefinicaoProvedor kDefinicaoNFEletronica{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .Schema = kSchemaNaoImplementado,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_NFEletronica",
    .Leitor = "TNFSeR_NFEletronica",
    .Retornos = kRetornos,
};

std::string EnderecoBase(const std::string& AEndereco) { return EnderecoAteOCaminho(AEndereco); }

std::string TVozuNFSeProviderNFEletronica::Host() const {
  auto& ws = const_cast<TVozuNFSeProviderNFEletronica*>(this)->GetConfigWebServices();
  return EnderecoBase(WebServicesEmHomologacao(&Componente()) ? ws.Homologacao.NameSpace : ws.Producao.NameSpace);
}

void TVozuNFSeProviderNFEletronica::CarregarURL() {
  TVozuNFSeProviderNFEletronicaBase::CarregarURL();
  SetXmlNameSpace(Host() + "/nfse");
}

std::string TVozuNFSeProviderNFEletronica::DefinirIDLote(const std::string& ALote) {
  return " " + GetConfigGeral().NomeAtributoId + "=\"" + vero::foundation::EscaparTextoXml(ALote) + "\"";
}

void TVozuNFSeProviderNFEletronica::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!Carregar(AResposta, doc)) return;
  TVozuXmlNode* raiz = doc.Root();
  const std::string x = Resultado(raiz, "UploadArquivoResult");
  const int64_t n = vero::rtl::StrToInt64Def(vero::rtl::Trim(x), 0);
  const bool trocada = !PareceXml(x) && n < 1;
  if (trocada) raiz = TrocarPorErro(AResposta, doc, "UploadArquivoResult", x);
  LerErros(raiz, AResposta, trocada, x);
  AResposta.NumeroNota = std::to_string(n < 1 ? 0 : n);
}

void TVozuNFSeProviderNFEletronica::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                                    TNFSeParamsResponse&) {
  AResposta.SetXmlEnvio(Elemento("ws:referencia", AResposta.NumRPS));
}

void TVozuNFSeProviderNFEletronica::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!Carregar(AResposta, doc)) return;
  TVozuXmlNode* raiz = doc.Root();
  const std::string x = Resultado(raiz, "Consulta_Ref_DetalheResult");
  const bool emitida = x.find("EMITIDA") != std::string::npos;
  const bool trocada = !PareceXml(x) && !emitida;
  if (trocada) raiz = TrocarPorErro(AResposta, doc, "Consulta_Ref_DetalheResult", x);
  LerErros(raiz, AResposta, trocada, x);
  if (emitida) {
    AResposta.NumeroNota = vero::foundation::OnlyNumber(x);
    AResposta.Situacao = x;
  }
}

void TVozuNFSeProviderNFEletronica::GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta,
                                                              TNFSeParamsResponse&) {
  // The period of a query by period is not sent.
  AResposta.SetXmlEnvio("<ws:numNota>" + vero::foundation::OnlyNumber(AResposta.InfConsultaNFSe().NumeroIniNFSe) +
                        "</ws:numNota>");
}

void TVozuNFSeProviderNFEletronica::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!Carregar(AResposta, doc)) return;
  TVozuXmlNode* raiz = doc.Root();
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* resultado = Filho(raiz, "ConsultaXmlNotaResult");
  if (resultado == nullptr) return;
  TVozuXmlNode* xml = Filho(resultado, "XML");
  const std::vector<TVozuXmlNode*> notas =
      xml == nullptr ? std::vector<TVozuXmlNode*>() : xml->ChildNodes().FindAllLocal("NFSE");
  if (notas.empty()) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  for (TVozuXmlNode* nfse : notas) {
    const TVozuXmlNode* numero = Filho(Filho(nfse, "NF"), "Numero");
    const std::string n = numero == nullptr ? std::string() : vero::rtl::Trim(numero->Content());
    TNotaFiscal& nota = CarregarXmlNfse(n.empty() ? nullptr : Componente().NotasFiscais().FindByNFSe(n),
                                        nfse->OuterXml());
    SalvarXmlNfse(nota, n);
  }
}

void TVozuNFSeProviderNFEletronica::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  const TInfConsultaLinkNFSe& inf = AResposta.InfConsultaLinkNFSe();
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.NumeroRps == 0) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  AResposta.SetXmlEnvio("<ws:referencia>" + std::to_string(inf.NumeroRps) + "</ws:referencia>" +
                        Elemento("ws:num_NF", inf.NumeroNFSe));
}

void TVozuNFSeProviderNFEletronica::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  const auto trocar = [](const std::string& t) {
    return vero::rtl::StringReplace(t, "&b=", "&amp;b=", vero::rtl::rfReplaceAll);
  };
  if (AResposta.XmlRetorno().find("&b=") != std::string::npos) AResposta.SetXmlRetorno(trocar(AResposta.XmlRetorno()));
  TVozuXmlDocument doc;
  if (!Carregar(AResposta, doc)) return;
  TVozuXmlNode* raiz = doc.Root();
  const std::string x = Resultado(raiz, "Consulta_LinkResult");
  const std::string base = Host();
  const size_t inicio = base.find("//");
  const std::string nomeHost = inicio == std::string::npos ? base : base.substr(inicio + 2);
  int64_t c = 0;
  if (nomeHost.empty() || x.find(nomeHost) == std::string::npos) {
    const std::string digitos = vero::foundation::OnlyNumber(x);
    c = digitos.empty() ? -1 : vero::rtl::StrToInt64Def(digitos, -1);
  }
  const bool trocada = !PareceXml(x) && c < 0;
  if (trocada) {
    AResposta.SetXmlRetorno(trocar(DocumentoDeErro("Consulta_LinkResult", x)));
    doc.LoadFromXml(AResposta.XmlRetorno());
    raiz = doc.Root();
  }
  LerErros(raiz, AResposta, trocada, x);
  AResposta.Link = x;
}

void TVozuNFSeProviderNFEletronica::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                             TNFSeParamsResponse&) {
  // The cancellation code is checked but not sent.
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  AResposta.SetXmlEnvio(Elemento("ws:nNF", inf.NumeroNFSe) + Elemento("ws:motivo", inf.MotCancelamento));
}

void TVozuNFSeProviderNFEletronica::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!Carregar(AResposta, doc)) return;
  TVozuXmlNode* raiz = doc.Root();
  const std::string x = Resultado(raiz, "Cancela_NFeResult");
  // A confirmation sentence is an error too: only XML is an answer.
  const bool trocada = !PareceXml(x);
  if (trocada) raiz = TrocarPorErro(AResposta, doc, "Cancela_NFeResult", x);
  LerErros(raiz, AResposta, trocada, x);
}

}  // namespace vero::documents::nfse
