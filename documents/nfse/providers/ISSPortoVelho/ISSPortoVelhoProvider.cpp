#include "documents/nfse/providers/ISSPortoVelho/ISSPortoVelhoProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using R = TnfseRegimeEspecialTributacao;
using conv::TMetodo;


constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesPadraoABRASFv2,
    .Limpeza = kLimpezaPadrao,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

// Its regime codes: not in the order of the values, and no "5".
using TRegime = TLinhaCodigo<R>;
constexpr TRegime kRegimes[] = {
    {R::retNenhum, "", ""},
    {R::retMovimentoMensal, "1", "1 - Movimento Mensal"},
    {R::retEstimativa, "2", "2 - Estimativa"},
    {R::retSociedadeProfissionais, "3", "3 - Sociedade de profissionais"},
    {R::retCooperativa, "4", "4 - Cooperativa"},
    {R::retMicroempresarioEmpresaPP, "6", "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
    {R::retMicroempresarioIndividual, "7", "7 - Microempresário Individual (MEI)"},
    {R::retISSQNAutonomos, "8", "8 - ISSQN Profissionais Autônomos"},
    {R::retISSQNSociedade, "9", "9 - ISSQN de Sociedade de Profissionais PJ"},
};
constexpr auto kCodigosRegime = CodigosDasLinhas(kRegimes);
constexpr auto kValoresRegime = ValoresDasLinhas(kRegimes);
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSPortoVelho200{
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSPortoVelho200",
    .Leitor = "TNFSeR_ABRASFv2",
    .Tabelas = kTabelas,
};

std::string TVozuNFSeProviderISSPortoVelho200::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) {
  for (const TRegime& r : kRegimes)
    if (r.Valor == t) return std::string(r.Descricao);
  return "";
}

}  // namespace vero::documents::nfse
