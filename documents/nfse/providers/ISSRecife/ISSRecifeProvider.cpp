#include "documents/nfse/providers/ISSRecife/ISSRecifeProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using conv::TMetodo;

#define VERO_NS_RECIFE "http://nfse.recife.pe.gov.br/"

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "&#xD;&#xA;"),
};

// The unit request in the city's schema namespace, the ABRASF one kept
// under a prefix.
constexpr auto kOperacoes = [] {
  auto r = kOperacoesInputXMLComGerarABRASFv1;
  for (TOperacaoSoap& op : r)
    if (op.Metodo == TMetodo::tmGerar) {
      op.TrocaDe = "xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"";
      op.TrocaPara = "xmlns:ns2=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\" "
                     "xmlns=\"" VERO_NS_RECIFE "WSNacional/XSD/1/nfse_recife_v01.xsd\"";
    }
  return r;
}();
// The service namespace of the city's published service description.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = VERO_NS_RECIFE,
    .NameSpaceHomologacao = VERO_NS_RECIFE,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr TRetornoEsperado kRetornos[] = {{TServicoNFSe::Emitir, "Protocolo|CompNfse"}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSRecife{
    .Geral = kGeral,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSRecife",
    .Leitor = "TNFSeR_ISSRecife",
    .Retornos = kRetornos,
};

void TVozuNFSeProviderISSRecife::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) return TVozuNFSeProviderISSRecifeBase::PrepararEmitir(AResposta);
  PrepararGerarNfseEnvio(AResposta);
}

void TVozuNFSeProviderISSRecife::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario)
    return TVozuNFSeProviderISSRecifeBase::TratarRetornoEmitir(AResposta);
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = doc.Root();
  if (raiz == nullptr) return;
  LerRetornoUnitario(raiz, AResposta);
  const std::vector<TVozuXmlNode*> comps = NotasDaListaNfse(raiz, AResposta);
  if (comps.empty()) return;
  // An entry without its RPS number ends the reading there.
  for (TVozuXmlNode* comp : comps)
    if (!CarregarCompNfse(comp, AResposta)) break;
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

}  // namespace vero::documents::nfse
