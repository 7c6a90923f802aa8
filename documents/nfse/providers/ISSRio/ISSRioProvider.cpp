#include "documents/nfse/providers/ISSRio/ISSRioProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

#define VERO_NS_RIO "http://notacarioca.rio.gov.br/"
#define VERO_NS_ABRASF1 "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\r\n"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};

// The service namespace of the city's published service descriptions.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = VERO_NS_RIO,
    .NameSpaceHomologacao = VERO_NS_RIO,
    .Operacoes = kOperacoesInputXMLComGerarABRASFv1,
    .Limpeza = kLimpezaTexto,
};

// The unit request, validated in the ABRASF form, goes out in the city's
// schema namespace with the RPS content kept in the ABRASF one.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TPassoAjuste::Substituir, "xmlns=\"" VERO_NS_ABRASF1 "\"",
     "xmlns=\"" VERO_NS_RIO "WSNacional/XSD/1/nfse_pcrj_v01.xsd\""},
    {TMetodo::tmGerar, TPassoAjuste::Substituir, "<InfRps Id=", "<InfRps xmlns=\"" VERO_NS_ABRASF1 "\" Id="},
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr TRetornoEsperado kRetornos[] = {{TServicoNFSe::Emitir, "Protocolo|CompNfse"}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSRio{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSRio",
    .Leitor = "TNFSeR_ISSRio",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

void TVozuNFSeProviderISSRio::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) return TVozuNFSeProviderISSRioBase::PrepararEmitir(AResposta);
  PrepararGerarNfseEnvio(AResposta);
}

void TVozuNFSeProviderISSRio::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) return TVozuNFSeProviderISSRioBase::TratarRetornoEmitir(AResposta);
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  if (raiz == nullptr) return;
  LerRetornoUnitario(raiz, AResposta);
  TVozuXmlNode* comp = raiz->ChildNodes().FindLocal("CompNfse");
  if (comp == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  CarregarCompNfse(comp, AResposta);
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

}  // namespace vero::documents::nfse
