#include "documents/nfse/providers/ModernizacaoPublica/ModernizacaoPublicaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/Sudoeste/SudoesteProvider.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

// The generic namespace of the web scheme and the bare name, no host.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "http://DefaultNamespace",
    .NameSpaceHomologacao = "http://DefaultNamespace",
    .Operacoes = kOperacoesSudoeste,
    .Limpeza = kLimpezaCompacta,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

std::string Texto(const TVozuXmlNode* no, std::string_view nome) {
  const TVozuXmlNode* f = no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome);
  return f == nullptr ? std::string() : vero::rtl::Trim(f->Content());
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoModernizacaoPublica202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteGerar,
    .Schema = "nfse_v202.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ModernizacaoPublica202",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

void TVozuNFSeProviderModernizacaoPublica202::ProcessarMensagemErros(TVozuXmlNode* ARaiz,
                                                                     TNFSeWebserviceResponse& AResposta,
                                                                     const std::string& ALista, const std::string&) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = ARaiz->ChildNodes().FindLocal(ALista);
  if (lista == nullptr) lista = ARaiz;
  for (TVozuXmlNode* erro : lista->ChildNodes().FindAllLocal("Erro")) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(erro, "ErroID");
    e.Descricao = Texto(erro, "ErroMensagem");
    e.Correcao = Texto(erro, "ErroSolucao");
  }
}

}  // namespace vero::documents::nfse
