#include "documents/nfse/providers/BHISS/BHISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using leitura::Elemento;

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::MaxRpsUnitario>(), "3"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoDoc>(), "ConsultarNfseFaixaEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::GerarNFSe, &D::ElementoInf>(), "LoteRps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::GerarNFSe, &D::ElementoDoc>(), "GerarNfseEnvio"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteGerarNFSe>(), "1"),
};

// Header and message each in a CDATA section, in an operation element the
// envelope declares the service namespace for.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta,
                           std::string_view acao = "{NameSpace}/{Operacao}") {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "ws",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Modelo, .TextoAcao = acao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    // The range element under the plain query's action.
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta", "{NameSpace}/ConsultarNfse"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
};
// No published service description gives the service namespace: the
// city's (or the provider section's) "NameSpace" of the services INI.
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr TRetornoEsperado kRetornos[] = {{TServicoNFSe::Emitir, "Protocolo|CompNfse"}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoBHISS{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_BHISS",
    .Leitor = "TNFSeR_BHISS",
    .CabecalhoPadrao = true,
    .Retornos = kRetornos,
};

void TVozuNFSeProviderBHISS::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.tpConsulta != TtpConsulta::tcPorNumero && inf.tpConsulta != TtpConsulta::tcPorFaixa) {
    AdicionarErro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
    return;
  }
  if (inf.NumeroIniNFSe.empty()) {
    AdicionarErro(AResposta, "X105", "Número Inicial da NFSe não informado.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  const TConfigMsgDados& md = GetConfigMsgDados();
  const std::string& ns = md.ConsultarNFSe.NameSpace;
  std::string prefixo, atributo;
  if (!ns.empty()) {
    if (!md.Prefixo.empty()) {
      atributo = " xmlns:" + md.Prefixo + "=\"" + ns + "\"";
      prefixo = md.Prefixo + ":";
    } else {
      atributo = " xmlns=\"" + ns + "\"";
    }
  }
  const std::string final =
      inf.NumeroFinNFSe.empty() ? std::string()
                                : "<NumeroNfseFinal>" + vero::foundation::OnlyNumber(inf.NumeroFinNFSe) + "</NumeroNfseFinal>";
  AResposta.SetXmlEnvio("<" + prefixo + "ConsultarNfseFaixaEnvio" + atributo + ">" + "<Prestador>" +
                        "<Cnpj>" + vero::foundation::OnlyNumber(CNPJEmitente()) + "</Cnpj>" + "<InscricaoMunicipal>" +
                        vero::foundation::OnlyNumber(InscMunEmitente()) + "</InscricaoMunicipal>" + "</Prestador>" +
                        "<Faixa><NumeroNfseInicial>" + vero::foundation::OnlyNumber(inf.NumeroIniNFSe) +
                        "</NumeroNfseInicial>" + final + "</Faixa>" + "<Pagina>" + std::to_string(inf.Pagina) +
                        "</Pagina>" + "</" + prefixo + "ConsultarNfseFaixaEnvio>");
}

void TVozuNFSeProviderBHISS::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) return TVozuNFSeProviderBHISSBase::PrepararEmitir(AResposta);
  const std::string lista = ListaRpsUnitario(AResposta);
  if (AResposta.Erros().Count() > 0) return;
  const TConfigMsgDados& md = GetConfigMsgDados();
  const std::string raiz = md.GerarNFSe.NameSpace.empty() ? std::string() : " xmlns=\"" + md.GerarNFSe.NameSpace + "\"";
  std::string lote = md.NameSpaceRpsNoLote ? raiz : std::string();
  if (GetConfigAssinar().AtributoIdDoProvedor && !GetConfigGeral().NomeAtributoId.empty())
    lote += " " + GetConfigGeral().NomeAtributoId + "=\"Lote_" + vero::foundation::EscaparTextoXml(AResposta.Lote) + "\"";
  lote += AtributoVersao();
  AResposta.SetXmlEnvio("<GerarNfseEnvio" + raiz + ">" + "<LoteRps" + lote + ">" + Elemento("NumeroLote", AResposta.Lote) +
                        "<Cnpj>" + vero::foundation::OnlyNumber(CNPJEmitente()) + "</Cnpj>" + "<InscricaoMunicipal>" +
                        vero::foundation::OnlyAlphaNum(InscMunEmitente()) + "</InscricaoMunicipal>" +
                        "<QuantidadeRps>" + std::to_string(Componente().NotasFiscais().Count()) +
                        "</QuantidadeRps>" + "<ListaRps>" + lista + "</ListaRps>" + "</LoteRps>" +
                        "</GerarNfseEnvio>");
}

void TVozuNFSeProviderBHISS::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) return TVozuNFSeProviderBHISSBase::TratarRetornoEmitir(AResposta);
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  LerRetornoUnitario(raiz, AResposta);
  AResposta.CodigoVerificacao = [&] {
    const TVozuXmlNode* c = raiz->ChildNodes().FindLocal("CodigoVerificacao");
    return c == nullptr ? std::string() : vero::rtl::Trim(c->Content());
  }();
  const std::vector<TVozuXmlNode*> comps = NotasDaListaNfse(raiz, AResposta);
  if (comps.empty()) return;
  // An entry without its RPS number has no note to go to: skipped.
  for (TVozuXmlNode* comp : comps) CarregarCompNfse(comp, AResposta);
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

}  // namespace vero::documents::nfse
