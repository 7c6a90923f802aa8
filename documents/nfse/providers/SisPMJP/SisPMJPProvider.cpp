#include "documents/nfse/providers/SisPMJP/SisPMJPProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};

constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesPadraoABRASFv2,
    .Limpeza = kLimpezaTextoSemPrefixos,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSisPMJP202{
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SisPMJP202",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
