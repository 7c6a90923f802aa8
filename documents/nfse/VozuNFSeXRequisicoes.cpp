#include "documents/nfse/VozuNFSeXRequisicoes.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

namespace {

using vero::rtl::TMemIniFile;

// A code text read through its converter; an unknown code gives the
// converter's first value. These keys are only read, so no writer side.
template <auto M, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> CodigoLido() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) {
            bool ok = false;
            g.*M = DeTexto(ok, v.AsString());
          }};
}

using C = TInfConsultaNFSe;
constexpr TDescricaoCampo<C> kConsultarNFSe[] = {
    CampoIni<C>("tpConsulta", TTipoIni::Codigo, CodigoLido<&C::tpConsulta, conv::StrTotpConsulta>(), "1"),
    CampoIni<C>("tpPeriodo", TTipoIni::Codigo, CodigoLido<&C::tpPeriodo, conv::StrTotpPeriodo>(), "1"),
    CampoIni<C>("tpRetorno", TTipoIni::Codigo, CodigoLido<&C::tpRetorno, conv::StrTotpRetorno>(), "XML"),
    CampoIni<C>("NumeroIniNFSe", TTipoIni::Texto, Membro<&C::NumeroIniNFSe>()),
    CampoIni<C>("NumeroFinNFSe", TTipoIni::Texto, Membro<&C::NumeroFinNFSe>()),
    CampoIni<C>("SerieNFSe", TTipoIni::Texto, Membro<&C::SerieNFSe>()),
    CampoIni<C>("NumeroLote", TTipoIni::Texto, Membro<&C::NumeroLote>()),
    CampoIni<C>("DataInicial", TTipoIni::DataHora, Data<&C::DataInicial>(), "0"),
    CampoIni<C>("DataFinal", TTipoIni::DataHora, Data<&C::DataFinal>(), "0"),
    CampoIni<C>("CNPJPrestador", TTipoIni::Texto, Membro<&C::CNPJPrestador>()),
    CampoIni<C>("IMPrestador", TTipoIni::Texto, Membro<&C::IMPrestador>()),
    CampoIni<C>("CNPJTomador", TTipoIni::Texto, Membro<&C::CNPJTomador>()),
    CampoIni<C>("IMTomador", TTipoIni::Texto, Membro<&C::IMTomador>()),
    CampoIni<C>("CNPJInter", TTipoIni::Texto, Membro<&C::CNPJInter>()),
    CampoIni<C>("IMInter", TTipoIni::Texto, Membro<&C::IMInter>()),
    CampoIni<C>("RazaoInter", TTipoIni::Texto, Membro<&C::RazaoInter>()),
    CampoIni<C>("CadEconomico", TTipoIni::Texto, Membro<&C::CadEconomico>()),
    CampoIni<C>("CodServ", TTipoIni::Texto, Membro<&C::CodServ>()),
    CampoIni<C>("CodVerificacao", TTipoIni::Texto, Membro<&C::CodVerificacao>()),
    CampoIni<C>("ChaveNFSe", TTipoIni::Texto, Membro<&C::ChaveNFSe>()),
    CampoIni<C>("Pagina", TTipoIni::Inteiro, Membro<&C::Pagina>(), "1"),
    CampoIni<C>("NumeroRps", TTipoIni::Texto, Membro<&C::NumeroRps>()),
    CampoIni<C>("DataRecibo", TTipoIni::DataHora, Data<&C::DataRecibo>(), "0"),
};

using K = TInfCancelamento;
constexpr TDescricaoCampo<K> kCancelarNFSe[] = {
    CampoIni<K>("NumeroNFSe", TTipoIni::Texto, Membro<&K::NumeroNFSe>()),
    CampoIni<K>("SerieNFSe", TTipoIni::Texto, Membro<&K::SerieNFSe>()),
    CampoIni<K>("ChaveNFSe", TTipoIni::Texto, Membro<&K::ChaveNFSe>()),
    CampoIni<K>("DataEmissaoNFSe", TTipoIni::DataHora, Data<&K::DataEmissaoNFSe>(), "0"),
    CampoIni<K>("CodCancelamento", TTipoIni::Texto, Membro<&K::CodCancelamento>()),
    CampoIni<K>("MotCancelamento", TTipoIni::Texto, Membro<&K::MotCancelamento>()),
    CampoIni<K>("NumeroLote", TTipoIni::Texto, Membro<&K::NumeroLote>()),
    CampoIni<K>("NumeroRps", TTipoIni::Inteiro, Membro<&K::NumeroRps>(), "0"),
    CampoIni<K>("SerieRps", TTipoIni::Texto, Membro<&K::SerieRps>()),
    CampoIni<K>("ValorNFSe", TTipoIni::Numero, Membro<&K::ValorNFSe>(), "0"),
    CampoIni<K>("CodVerificacao", TTipoIni::Texto, Membro<&K::CodVerificacao>()),
    CampoIni<K>("email", TTipoIni::Texto, Membro<&K::email>()),
    CampoIni<K>("NumeroNFSeSubst", TTipoIni::Texto, Membro<&K::NumeroNFSeSubst>()),
    CampoIni<K>("SerieNFSeSubst", TTipoIni::Texto, Membro<&K::SerieNFSeSubst>()),
    CampoIni<K>("CodServ", TTipoIni::Texto, Membro<&K::CodServ>()),
    CampoIni<K>("CodMunicipio", TTipoIni::Inteiro, Membro<&K::CodMunicipio>(), "0"),
    CampoIni<K>("CNPJCPFTomador", TTipoIni::Texto, Membro<&K::CNPJCPFTomador>()),
};

// ID is the provider's, never read.
using E = TpedRegEvento;
constexpr TDescricaoCampo<E> kEvento[] = {
    CampoIni<E>("tpAmb", TTipoIni::Inteiro, Membro<&E::tpAmb>(), "0"),
    CampoIni<E>("verAplic", TTipoIni::Texto, Membro<&E::verAplic>()),
    CampoIni<E>("dhEvento", TTipoIni::DataHora, Data<&E::dhEvento>(), "0"),
    CampoIni<E>("chNFSe", TTipoIni::Texto, Membro<&E::chNFSe>()),
    CampoIni<E>("nPedRegEvento", TTipoIni::Inteiro, Membro<&E::nPedRegEvento>(), "0"),
    CampoIni<E>("tpEvento", TTipoIni::Codigo, CodigoLido<&E::tpEvento, conv::StrTotpEvento>(), "e101101"),
    CampoIni<E>("cMotivo", TTipoIni::Inteiro, Membro<&E::cMotivo>(), "0"),
    CampoIni<E>("xMotivo", TTipoIni::Texto, Membro<&E::xMotivo>()),
    CampoIni<E>("chSubstituta", TTipoIni::Texto, Membro<&E::chSubstituta>()),
};

using L = TInfConsultaLinkNFSe;
constexpr TDescricaoCampo<L> kConsultarLinkNFSe[] = {
    CampoIni<L>("Competencia", TTipoIni::DataHora, Data<&L::Competencia>(), "0"),
    CampoIni<L>("DtEmissao", TTipoIni::DataHora, Data<&L::DtEmissao>(), "0"),
    CampoIni<L>("NumeroNFSe", TTipoIni::Texto, Membro<&L::NumeroNFSe>()),
    CampoIni<L>("SerieNFSe", TTipoIni::Texto, Membro<&L::SerieNFSe>()),
    CampoIni<L>("NumeroRps", TTipoIni::Inteiro, Membro<&L::NumeroRps>(), "0"),
    CampoIni<L>("SerieRps", TTipoIni::Texto, Membro<&L::SerieRps>()),
    CampoIni<L>("TipoRps", TTipoIni::Texto, Membro<&L::TipoRps>()),
    CampoIni<L>("Pagina", TTipoIni::Inteiro, Membro<&L::Pagina>(), "0"),
    CampoIni<L>("CnpjCpfToma", TTipoIni::Texto, Membro<&L::CnpjCpfToma>()),
};

template <typename G, size_t N>
bool LerSecao(std::string_view aIniStr, std::string_view secao, const TDescricaoCampo<G> (&tabela)[N], G& destino) {
  TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(aIniStr, ini);
  LerCamposIni(ini, secao, destino, Tabela<G>(tabela, N));
  return true;
}

}  // namespace

bool TInfConsultaNFSe::LerFromIni(std::string_view aIniStr) {
  return LerSecao(aIniStr, "ConsultarNFSe", kConsultarNFSe, *this);
}
bool TInfCancelamento::LerFromIni(std::string_view aIniStr) {
  return LerSecao(aIniStr, "CancelarNFSe", kCancelarNFSe, *this);
}
bool TInfEvento::LerFromIni(std::string_view aIniStr) { return LerSecao(aIniStr, "Evento", kEvento, *FpedRegEvento); }
bool TInfConsultaLinkNFSe::LerFromIni(std::string_view aIniStr) {
  return LerSecao(aIniStr, "ConsultarLinkNFSe", kConsultarLinkNFSe, *this);
}

}  // namespace vero::documents::nfse
