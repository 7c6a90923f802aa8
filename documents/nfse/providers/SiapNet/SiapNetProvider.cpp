#include "documents/nfse/providers/SiapNet/SiapNetProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};

// The standard ABRASF 2 request wrapper; the batch receipt has a root of
// its own.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML",
          .Resposta2 = m == TMetodo::tmRecepcionar ? std::string_view("RecepcionarLoteRpsResposta") : resposta};
}
constexpr auto kOperacoes = OperacoesABRASFv2<Op>();
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaLimpaCompacta,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSiapNet200{
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SiapNet200",
    .Leitor = "TNFSeR_SiapNet200",
};

}  // namespace vero::documents::nfse
