#include "documents/nfse/providers/iiBrasil/iiBrasilProvider.h"

#include <exception>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComSerie>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};

static_assert(kOperacoesABRASFv2[4].Metodo == TMetodo::tmConsultarNFSePorFaixa);
constexpr auto kOperacoes = [] {
  auto r = OperacoesABRASFv2<OpPadraoABRASFv2>();
  // The range answer under its operation's own name.
  r[4] = OpPadraoABRASFv2(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta");
  return r;
}();
constexpr TLimpeza kLimpeza[] = {
    // A text that is no XML is the service's error.
    {TPassoLimpeza::TextoParaMensagem},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverCDATA},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve204};

// The unit emission and the query by RPS are answered in "InformacoesNfse".
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Protocolo|InformacoesNfse|CompNfse"},
    {TServicoNFSe::ConsultaNFSeporRps, "InformacoesNfse"},
};

// The message root that carries the integrity element, "" for none.
std::string_view RaizComIntegridade(TMetodo m) {
  switch (m) {
    case TMetodo::tmConsultarNFSePorRps: return "ConsultarNfseRpsEnvio";
    case TMetodo::tmCancelarNFSe: return "CancelarNfseEnvio";
    case TMetodo::tmGerar: return "GerarNfseEnvio";
    case TMetodo::tmSubstituirNFSe: return "SubstituirNfseEnvio";
    default: return {};
  }
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoiiBrasil204{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_iiBrasil204",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.04 versions.
    .CabecalhoPadrao = true,
    .Retornos = kRetornos,
};

void TVozuNFSeProvideriiBrasil204::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  const std::string_view raiz = RaizComIntegridade(AMetodo);
  if (!raiz.empty()) {
    std::string xml = AResposta.XmlEnvio();
    const std::string fim = "</" + std::string(raiz) + ">";
    const size_t p = xml.find(fim);
    if (p != std::string::npos) {
      const std::string digesto = Componente().GerarIntegridade(vero::foundation::SeparaDados(xml, raiz));
      xml.insert(p, "<Integridade>" + digesto + "</Integridade>");
      AResposta.SetXmlEnvio(xml);
    }
  }
  TVozuNFSeProvideriiBrasil204Base::ValidarSchema(AResposta, AMetodo);
}

void TVozuNFSeProvideriiBrasil204::LerInformacoesNfse(TNFSeWebserviceResponse& AResposta, std::string& ACodigo) {
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml(AResposta.XmlRetorno());
    ProcessarMensagemErros(doc.Root(), AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    TVozuXmlNode* inf = Filho(doc.Root(), "InformacoesNfse");
    if (inf == nullptr) {
      AdicionarErro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
      AResposta.Sucesso = false;
      return;
    }
    AResposta.NumeroNota = Texto(inf, "NumeroNfse");
    AResposta.SerieNota = Texto(inf, "SerieNfse");
    ACodigo = Texto(inf, "CodigoVerificacao");
    // The link travels in Base64.
    AResposta.Link = vero::foundation::DecodeBase64(Texto(inf, "LinkNfse"));
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
    AResposta.Sucesso = false;
  }
}

void TVozuNFSeProvideriiBrasil204::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) {
    TVozuNFSeProvideriiBrasil204Base::TratarRetornoEmitir(AResposta);
    return;
  }
  LerInformacoesNfse(AResposta, AResposta.CodigoVerificacao);
}

void TVozuNFSeProvideriiBrasil204::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return;
  }
  LerInformacoesNfse(AResposta, AResposta.CodVerificacao);
}

}  // namespace vero::documents::nfse
