#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesPadraoABRASFv2,
    .Limpeza = kLimpezaCompacta,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGestaoISS202{
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaTudo,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_GestaoISS202",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.02 versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
