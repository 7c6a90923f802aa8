#include "documents/nfse/providers/Asten/AstenProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

// "<nfse:<op> xmlns:nfse=ns/><parameters><nfseCabecMsg>esc H</nfseCabecMsg>
// <nfseDadosMsg>esc M</nfseDadosMsg></parameters></nfse:<op>>"; the
// prefix's namespace carries a trailing slash the action root does not.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::Nenhum,
          .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "return", .Resposta2 = "outputXML",
          .Resposta3 = resposta, .Antes = "<parameters>", .Depois = "</parameters>",
          .Atributos = " xmlns:nfse=\"http://nfse.abrasf.org.br/\""};
}
static_assert(kNameSpaceServicoABRASF == "http://nfse.abrasf.org.br");
constexpr auto kOperacoes = OperacoesABRASFv2<Op>();
// The answer comes escaped inside "outputXML".
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    // The authorisation key travels inside the message.
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

std::string Abre(const std::string& prefixo, std::string_view nome) { return "<" + prefixo + std::string(nome) + ">"; }
std::string Fecha(const std::string& prefixo, std::string_view nome) {
  return "</" + prefixo + std::string(nome) + ">";
}
// A value put into the message as text.
std::string Campo(const std::string& prefixo, std::string_view nome, const std::string& valor) {
  return Abre(prefixo, nome) + vero::foundation::EscaparTextoXml(valor) + Fecha(prefixo, nome);
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoAsten202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaTudo,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Asten202",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

std::string TVozuNFSeProviderAsten202::Identificacao(const std::string& T) {
  return Abre(T, "CpfCnpj") + GetCpfCnpj(CNPJEmitente(), T) + Fecha(T, "CpfCnpj") + GetInscMunic(InscMunEmitente(), T);
}

std::string TVozuNFSeProviderAsten202::Token(const std::string& T) {
  return Campo(T, "Token", Componente().Configuracoes().Geral().Emitente().WSChaveAutoriz);
}

std::string TVozuNFSeProviderAsten202::Prestador(const std::string& P, const std::string& T) {
  return Abre(P, "Prestador") + Identificacao(T) + Token(T) + Fecha(P, "Prestador");
}

void TVozuNFSeProviderAsten202::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  if (AResposta.ModoEnvio != TmodoEnvio::meLoteAssincrono && AResposta.ModoEnvio != TmodoEnvio::meLoteSincrono) {
    AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + p.Xml + Fecha(P, p.TagEnvio));
    return;
  }
  std::string prestador = Identificacao(T);
  if (GetConfigMsgDados().LoteComPrestador) prestador = Abre(T, "Prestador") + prestador + Fecha(T, "Prestador");
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "LoteRps" + p.NameSpace2 + p.IdAttr +
                        p.Versao + ">" + Campo(T, "NumeroLote", AResposta.Lote) + prestador + Token(T) +
                        Campo(T, "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count())) +
                        Abre(T, "ListaRps") + p.Xml + Fecha(T, "ListaRps") + Fecha(P, "LoteRps") +
                        Fecha(P, p.TagEnvio));
}

void TVozuNFSeProviderAsten202::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta,
                                                            TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  std::string xml = "<" + P + p.TagEnvio + p.NameSpace + ">" + Prestador(P, p.Prefixo2) +
                    Campo(P, "Protocolo", AResposta.Protocolo);
  if (GetConfigMsgDados().ConsultaLoteComNumeroLote) xml += Campo(P, "NumeroLote", AResposta.Lote);
  AResposta.SetXmlEnvio(xml + Fecha(P, p.TagEnvio));
}

void TVozuNFSeProviderAsten202::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                               TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + Abre(P, "IdentificacaoRps") +
                        Campo(T, "Numero", AResposta.NumRPS) + Campo(T, "Serie", AResposta.Serie) +
                        Campo(T, "Tipo", AResposta.Tipo) + Fecha(P, "IdentificacaoRps") + Prestador(P, T) +
                        Fecha(P, p.TagEnvio));
}

void TVozuNFSeProviderAsten202::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta,
                                                                 TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  AResposta.SetXmlEnvio("<" + P + "ConsultarNfseFaixaEnvio" + p.NameSpace + ">" + Prestador(P, p.Prefixo2) + p.Xml +
                        Campo(P, "Pagina", std::to_string(AResposta.InfConsultaNFSe().Pagina)) +
                        Fecha(P, "ConsultarNfseFaixaEnvio"));
}

void TVozuNFSeProviderAsten202::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                                        TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  AResposta.SetXmlEnvio("<" + P + "ConsultarNfseServicoPrestadoEnvio" + p.NameSpace + ">" +
                        Prestador(P, p.Prefixo2) + p.Xml +
                        Campo(P, "Pagina", std::to_string(AResposta.InfConsultaNFSe().Pagina)) +
                        Fecha(P, "ConsultarNfseServicoPrestadoEnvio"));
}

void TVozuNFSeProviderAsten202::GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                                                      TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  std::string xml = p.Xml;
  const size_t fim = xml.find(Fecha(P, "Prestador"));
  if (fim != std::string::npos) xml.insert(fim, Token(T));
  AResposta.SetXmlEnvio("<" + P + "ConsultarNfseServicoTomadoEnvio" + p.NameSpace + ">" + Abre(P, "Consulente") +
                        Identificacao(T) + Fecha(P, "Consulente") + xml +
                        Campo(P, "Pagina", std::to_string(AResposta.InfConsultaNFSe().Pagina)) +
                        Fecha(P, "ConsultarNfseServicoTomadoEnvio"));
}

void TVozuNFSeProviderAsten202::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string municipio = std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio());
  AResposta.SetXmlEnvio("<" + P + "CancelarNfseEnvio" + p.NameSpace + ">" + Abre(T, "Pedido") + "<" + T +
                        "InfPedidoCancelamento" + p.IdAttr + ">" + Abre(T, "IdentificacaoNfse") +
                        Campo(T, "Numero", inf.NumeroNFSe) + p.Extra1 + Identificacao(T) + Token(T) +
                        Campo(T, "CodigoMunicipio", municipio) + p.Extra3 + Fecha(T, "IdentificacaoNfse") +
                        Campo(T, "CodigoCancelamento", inf.CodCancelamento) + p.Extra2 +
                        Fecha(T, "InfPedidoCancelamento") + Fecha(T, "Pedido") + Fecha(P, "CancelarNfseEnvio"));
}

}  // namespace vero::documents::nfse
