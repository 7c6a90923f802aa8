/*
 * Builds the EloTech messages and reads its cancellation reply. The tables configure the shared
 * ABRASF 2 base, which hands each GerarMsgDados method a set of prepared parts (prefixes,
 * namespaces, attributes, inner XML); the method joins them into XmlEnvio.
 * GerarIdentificacaoRequerente supplies the requester block that the batch, the queries, the
 * cancellation and the substitution share, and ConsultaComRequerente holds the common form of
 * three queries. TratarRetornoCancelaNFSe goes the other way, from XmlRetorno to RetCancelamento.
 */
#include "documents/nfse/providers/EloTech/EloTechProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using PT = TVozuNFSeXParticularidades;
using conv::TMetodo;
namespace f = vero::foundation;

constexpr TDescricaoCampo<G> kGeral[] = {
    // No Id attribute on the batch.
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComCodVerificacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteMaisDeUmServico>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::ConsultaLoteComNumeroLote>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message is the body: no operation element around it.
constexpr TOperacaoSoap Op(TMetodo m) {
  // No operation name, argument names or action are given, because the message stands in the body
  // by itself. The prefix is declared on the envelope, so the operations differ in nothing but the
  // method.
  return {.Metodo = m, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope, .Forma = TFormaMensagem::Inline};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar),
    Op(TMetodo::tmRecepcionarSincrono),
    Op(TMetodo::tmConsultarLote),
    Op(TMetodo::tmConsultarNFSePorFaixa),
    Op(TMetodo::tmConsultarNFSePorRps),
    Op(TMetodo::tmConsultarNFSeServicoPrestado),
    Op(TMetodo::tmConsultarNFSeServicoTomado),
    Op(TMetodo::tmCancelarNFSe),
    Op(TMetodo::tmSubstituirNFSe),
};
// The order matters. ParseText turns the escaped answer into markup, and the replacement of "&"
// comes last, so that ampersands left bare by the earlier steps are escaped again before the text
// is parsed as XML.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverTodasDeclaracoesXML},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceEloTech,
    .NameSpaceHomologacao = kNameSpaceEloTech,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};
// Its asynchronous batch is answered by the number and date alone, its
// cancellation under its own element.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Protocolo|CompNfse|NumeroLote"},
    {TServicoNFSe::CancelaNFSe, "tcRetCancelamento"},
};

using R = TnfseRegimeEspecialTributacao;
// Paired by index with kValoresRegime: "" at 0 is retNenhum and "7" at 7 is retSimplesNacional. A
// new regime needs an entry at the same place in both arrays.
constexpr std::array<std::string_view, 8> kCodigosRegime{"", "1", "2", "3", "4", "5", "6", "7"};
constexpr std::array<int, 8> kValoresRegime{
    static_cast<int>(R::retNenhum),
    static_cast<int>(R::retMicroempresaMunicipal),
    static_cast<int>(R::retEstimativa),
    static_cast<int>(R::retSociedadeProfissionais),
    static_cast<int>(R::retCooperativa),
    static_cast<int>(R::retMicroempresarioIndividual),
    static_cast<int>(R::retMicroempresarioEmpresaPP),
    static_cast<int>(R::retSimplesNacional)};
// Materials, sub-contracting and the kind of ordinal 8.
constexpr std::array<std::string_view, 3> kCodigosDeducao{"M", "S", "E"};
// Same order as kCodigosDeducao: "M" is 1, "S" is 2 and "E" is 8. The values are not consecutive,
// so a position cannot stand in for a value.
constexpr std::array<int, 3> kValoresDeducao{1, 2, 8};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}},
    {TConversaoNFSe::TipoDeducao, {kCodigosDeducao, kValoresDeducao}},
};

// Shorthand for the static error function, called without an object. A function pointer carries no
// default arguments, so every call passes the response, the code and the text.
constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

}  // namespace

// Joins the tables above into the object that the header passes to the base class as a template
// argument. Fields not named here keep the defaults of TDefinicaoProvedor.
extern const TDefinicaoProvedor kDefinicaoEloTech203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceEloTech,
    .Schema = "nfse_v2_03.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Elotech203",
    .Leitor = "TNFSeR_EloTech203",
    .Tabelas = kTabelas,
    .Retornos = kRetornos,
};

// Only two texts are this provider's own: the one for no regime and the one for Simples Nacional.
// Six regimes take the base's wording, and a value outside these eight gives an empty text.
std::string TVozuNFSeProviderEloTech203::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) {
  switch (t) {
    case R::retNenhum: return "Nenhum";
    case R::retSimplesNacional: return "7 - Optante pelo Simples Nacional";
    // Listed one by one and not left to the default, which would return an empty text for them.
    case R::retMicroempresaMunicipal:
    case R::retEstimativa:
    case R::retSociedadeProfissionais:
    case R::retCooperativa:
    case R::retMicroempresarioIndividual:
    case R::retMicroempresarioEmpresaPP:
      return TVozuNFSeProviderEloTech203Base::RegimeEspecialTributacaoDescricao(t);
    default: return "";
  }
}

// The tags carry no prefix, whatever prefixes the surrounding message uses. The CNPJ is cut down
// to its digits, so "12.345.678/0001-90" goes in as "12345678000190"; the registration and the
// password go in unfiltered.
std::string TVozuNFSeProviderEloTech203::GerarIdentificacaoRequerente() {
  const TEmitenteConfNFSe& emitente = Componente().Configuracoes().Geral().Emitente();
  // Environment code 2 gives "true" in Homologa; any other code gives "false".
  const bool homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  return "<IdentificacaoRequerente><CpfCnpj>" + Elemento("", "Cnpj", f::OnlyNumber(CNPJEmitente())) + "</CpfCnpj>" +
         Elemento("", "InscricaoMunicipal", InscMunEmitente()) + Elemento("", "Senha", emitente.WSSenha) +
         "<Homologa>" + (homologacao ? "true" : "false") + "</Homologa></IdentificacaoRequerente>";
}

// Two forms: the batch modes get the requester and a LoteRps with its header fields, the others
// only the prepared XML inside the root. Prefixes and attributes are joined to the names with
// nothing between them, so a prefix must bring its own colon, and NameSpace, NameSpace2, IdAttr
// and Versao their leading space.
void TVozuNFSeProviderEloTech203::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string abre = "<" + P + p.TagEnvio + p.NameSpace + ">", fecha = "</" + P + p.TagEnvio + ">";
  // Outside the two batch modes the root holds p.Xml alone, without requester, batch number or
  // count.
  if (AResposta.ModoEnvio != TmodoEnvio::meLoteAssincrono && AResposta.ModoEnvio != TmodoEnvio::meLoteSincrono) {
    AResposta.SetXmlEnvio(abre + p.Xml + fecha);
    return;
  }
  // QuantidadeRps is the number of notes in the component, not a count of the RPS in p.Xml, so
  // p.Xml has to hold one RPS for each note. The root and LoteRps take the first prefix, the
  // fields inside the batch the second.
  AResposta.SetXmlEnvio(abre + GerarIdentificacaoRequerente() + "<" + P + "LoteRps" + p.NameSpace2 + p.IdAttr +
                        p.Versao + ">" + Elemento(T, "NumeroLote", AResposta.Lote) + "<" + T + "CpfCnpj>" +
                        GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" + GetInscMunic(InscMunEmitente(), T) +
                        Elemento(T, "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count())) + "<" + T +
                        "ListaRps>" + p.Xml + "</" + T + "ListaRps>" + "</" + P + "LoteRps>" + fecha);
}

// The batch is named by its number alone, in line with ConsultaLoteComNumeroLote in kMsgDados; a
// protocol in the response object is not sent.
void TVozuNFSeProviderEloTech203::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta,
                                                               TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + GerarIdentificacaoRequerente() +
                        Elemento(P, "NumeroLote", AResposta.Lote) + "</" + P + p.TagEnvio + ">");
}

// Here the requester follows the identification of the RPS, whereas the batch query and the three
// paged queries put it first.
void TVozuNFSeProviderEloTech203::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                                  TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "IdentificacaoRps>" +
                        Elemento(T, "Numero", AResposta.NumRPS) + Elemento(T, "Serie", AResposta.Serie) +
                        Elemento(T, "Tipo", AResposta.Tipo) + "</" + P + "IdentificacaoRps>" +
                        GerarIdentificacaoRequerente() + "</" + P + p.TagEnvio + ">");
}

// Order of the content: requester, the filter prepared in p.Xml, then the page. The root comes
// from ARaiz and not from p.TagEnvio, and the page number is written whatever its value, also 0.
void TVozuNFSeProviderEloTech203::ConsultaComRequerente(TNFSeConsultaNFSeResponse& AResposta,
                                                        const TNFSeParamsResponse& p, std::string_view ARaiz) {
  const std::string& P = p.Prefixo;
  // Copied because a string_view cannot simply be joined to a std::string with "+"; the copy
  // serves the opening and the closing tag.
  const std::string raiz(ARaiz);
  AResposta.SetXmlEnvio("<" + P + raiz + p.NameSpace + ">" + GerarIdentificacaoRequerente() + p.Xml +
                        Elemento(P, "Pagina", std::to_string(AResposta.InfConsultaNFSe().Pagina)) + "</" + P + raiz +
                        ">");
}

void TVozuNFSeProviderEloTech203::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta,
                                                                    TNFSeParamsResponse& p) {
  // The three paged queries differ only in this root name, so a change to their content belongs in
  // ConsultaComRequerente.
  ConsultaComRequerente(AResposta, p, "ConsultarNfseFaixaEnvio");
}

void TVozuNFSeProviderEloTech203::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                                           TNFSeParamsResponse& p) {
  ConsultaComRequerente(AResposta, p, "ConsultarNfseServicoPrestadoEnvio");
}

void TVozuNFSeProviderEloTech203::GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                                                         TNFSeParamsResponse& p) {
  ConsultaComRequerente(AResposta, p, "ConsultarNfseServicoTomadoEnvio");
}

// Nests the order as Pedido, InfPedidoCancelamento and IdentificacaoNfse. The prepared pieces have
// fixed places: Extra1 right after the note's number, Extra2 right after the cancellation code.
// ChaveAcesso is written without a prefix, unlike the fields around it, and with outer blanks
// trimmed.
void TVozuNFSeProviderEloTech203::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                           TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  // The verification code the family asked for does not go in.
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + GerarIdentificacaoRequerente() + "<" + T +
                        "Pedido>" + "<" + T + "InfPedidoCancelamento" + p.IdAttr + p.NameSpace2 + ">" + "<" + T +
                        "IdentificacaoNfse>" + Elemento(T, "Numero", inf.NumeroNFSe) + p.Extra1 + "<" + T +
                        "CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" +
                        GetInscMunic(InscMunEmitente(), T) +
                        Elemento(T, "CodigoMunicipio", GetConfigGeral().CodIBGE) + "</" + T + "IdentificacaoNfse>" +
                        Elemento("", "ChaveAcesso", vero::rtl::Trim(inf.ChaveNFSe)) +
                        Elemento(T, "CodigoCancelamento", inf.CodCancelamento) + p.Extra2 + "</" + T +
                        "InfPedidoCancelamento>" + "</" + T + "Pedido>" + "</" + P + p.TagEnvio + ">");
}

// Walks down from the root to the confirmation and copies what it finds into RetCancelamento.
// Messages are collected first, so they are kept even when the reply holds no cancellation and the
// method returns early.
void TVozuNFSeProviderEloTech203::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(AResposta.XmlRetorno());
    TVozuXmlNode* raiz = doc.Root();
    ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    // Counts all errors of the response, including those added before this reply was read.
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    TVozuXmlNode* ret = RetornoCancelamento(raiz, "tcRetCancelamento", AResposta);
    if (ret == nullptr) return;
    TVozuXmlNode* conf = Filho(Filho(ret, "NfseCancelamento"), "ConfirmacaoCancelamento");
    if (conf == nullptr) {
      Erro(AResposta, "X204", "Confirmação do Cancelamento não encontrada.");
      return;
    }
    TRetCancelamento& r = AResposta.RetCancelamento();
    // Without the tag the date keeps the value it had.
    if (TVozuXmlNode* data = Filho(conf, "DataHora"))
      r.DataHora = LerConteudoTag(data, TFormatoCampo::fcDataHora).AsDateTime();
    TVozuXmlNode* inf = Filho(Filho(conf, "Pedido"), "InfPedidoCancelamento");
    r.Pedido().CodCancel = Texto(inf, "CodigoCancelamento");
    TVozuXmlNode* id = Filho(inf, "IdentificacaoNfse");
    TIdentificacaoNfse& ident = r.Pedido().IdentificacaoNfse;
    ident.NumeroNFSe = Texto(id, "Numero");
    // Within this block doc is the CpfCnpj node and hides the XML document of the same name, which
    // stays alive and still owns the nodes.
    if (TVozuXmlNode* doc = Filho(id, "CpfCnpj")) {
      ident.CNPJ = Texto(doc, "Cnpj");
      // A holder with a CPF leaves Cnpj empty; the CPF then goes into the same CNPJ field.
      if (ident.CNPJ.empty()) ident.CNPJ = Texto(doc, "Cpf");
    } else {
      // Without the CpfCnpj wrapper the number is read directly under IdentificacaoNfse.
      ident.CNPJ = Texto(id, "Cnpj");
    }
    ident.InscricaoMunicipal = Texto(id, "InscricaoMunicipal");
    ident.CodigoMunicipio = Texto(id, "CodigoMunicipio");
  } catch (const std::exception& e) {
    // Any standard exception inside the block ends here, one from parsing too, so X999 does not by
    // itself mean that the connection failed. Fields filled before the exception keep their
    // values.
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// Cuts the Pedido element out of the cancellation message in PedCanc, stores the piece back there
// and places it before the new RPS in SubstituicaoNfse.
void TVozuNFSeProviderEloTech203::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta,
                                                             TNFSeParamsResponse& p) {
  const size_t ini = AResposta.PedCanc.find("<Pedido>");
  // Searching from the opening tag passes over a closing tag that stands before it. With no
  // opening tag the search starts at 0, but its result is then not used.
  const size_t fim = AResposta.PedCanc.find("</Pedido>", ini == std::string::npos ? 0 : ini);
  // 9 is the length of the closing tag, which belongs to the piece. With the opening tag at 3 and
  // the closing one at 12, 12 + 9 - 3 = 18 characters are taken. If either is missing, PedCanc
  // becomes empty.
  AResposta.PedCanc = ini == std::string::npos || fim == std::string::npos
                          ? std::string()
                          : AResposta.PedCanc.substr(ini, fim + 9 - ini);
  const std::string& P = p.Prefixo;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + GerarIdentificacaoRequerente() + "<" + P +
                        "SubstituicaoNfse" + p.IdAttr + ">" + AResposta.PedCanc + p.Xml + "</" + P +
                        "SubstituicaoNfse>" + "</" + P + p.TagEnvio + ">");
}

}  // namespace vero::documents::nfse
