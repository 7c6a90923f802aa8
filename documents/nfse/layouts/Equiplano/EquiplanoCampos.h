#pragma once
// The Equiplano RPS ("rps") as field tables: the taker, the retentions and
// the IBS/CBS block are walked both ways where the reader takes them; the
// service lines (note-level or per item, the item code split) and the
// totals worked out on reading stay in code.

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::equiplano {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;
namespace dfe = VozuDFeConversao;

// A text written through a filter and read back as it stands.
template <auto M, auto Filtro>
constexpr TMembroCampo<descricao::GrupoDe<M>> Filtrado() {
  return Ajustado<M, Filtro>();
}

// The rates' sizes, which the layout leaves open: up to five digits.
inline constexpr int16_t kMinTaxa = 1;
inline constexpr int16_t kMaxTaxa = 5;

using V = TValores;
inline constexpr TDescricaoCampo<V> kRetencoes[] = {
    {"vlCofins", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorCofins>()},
    {"vlCsll", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorCsll>()},
    {"vlInss", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorInss>()},
    {"vlIrrf", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorIr>()},
    {"vlPis", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorPis>()},
    {"vlIss", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorIssRetido>()},
    {"vlAliquotaCofins", "#1", F::fcDecimal2, kMinTaxa, kMaxTaxa, 1, {}, Membro<&V::AliquotaCofins>()},
    {"vlAliquotaCsll", "#1", F::fcDecimal2, kMinTaxa, kMaxTaxa, 1, {}, Membro<&V::AliquotaCsll>()},
    {"vlAliquotaInss", "#1", F::fcDecimal2, kMinTaxa, kMaxTaxa, 1, {}, Membro<&V::AliquotaInss>()},
    {"vlAliquotaIrrf", "#1", F::fcDecimal2, kMinTaxa, kMaxTaxa, 1, {}, Membro<&V::AliquotaIr>()},
    {"vlAliquotaPis", "#1", F::fcDecimal2, kMinTaxa, kMaxTaxa, 1, {}, Membro<&V::AliquotaPis>()},
};

// The taker after its document, and the address the provider shares on
// reading (its first five rows are the taker's alone).
using T = TDadosTomador;
inline constexpr TDescricaoCampo<T> kTomador[] = {
    {"nmTomador", "#1", F::fcTexto, 1, 80, 1, {}, Membro<&T::RazaoSocial>()},
    {"dsEmail", "#1", F::fcTexto, 1, 80, 0, {},
     {[](const T& t) { return TVariant(t.Contato.Email); }, [](T& t, const TVariant& v) { t.Contato.Email = v.AsString(); }}},
    {"nrInscricaoEstadual", "#1", F::fcTexto, 1, 20, 0, {},
     {[](const T& t) { return TVariant(t.IdentificacaoTomador.InscricaoEstadual); },
      [](T& t, const TVariant& v) { t.IdentificacaoTomador.InscricaoEstadual = v.AsString(); }}},
    {"nrInscricaoMunicipal", "#1", F::fcTexto, 1, 20, 0, {},
     {[](const T& t) { return TVariant(t.IdentificacaoTomador.InscricaoMunicipal); },
      [](T& t, const TVariant& v) { t.IdentificacaoTomador.InscricaoMunicipal = v.AsString(); }}},
};
inline constexpr TDescricaoCampo<TEndereco> kEndereco[] = {
    {"dsEndereco", "#1", F::fcTexto, 1, 40, 1, {}, Membro<&TEndereco::Endereco>()},
    {"nrEndereco", "#1", F::fcTexto, 0, 10, 1, {}, Membro<&TEndereco::Numero>()},
    {"dsComplemento", "#1", F::fcTexto, 0, 60, 1, {}, Membro<&TEndereco::Complemento>()},
    {"nmBairro", "#1", F::fcTexto, 0, 25, 1, {}, Membro<&TEndereco::Bairro>()},
    {"nrCidadeIbge", "#1", F::fcTexto, 0, 7, 1, {}, Membro<&TEndereco::CodigoMunicipio>()},
    {"nmUf", "#1", F::fcTexto, 0, 2, 1, {}, Membro<&TEndereco::UF>()},
    {"nmPais", "#1", F::fcTexto, 0, 40, 1, {}, Membro<&TEndereco::xPais>()},
    {"nrCep", "#1", F::fcTexto, 0, 15, 1, {}, Filtrado<&TEndereco::CEP, Digitos>()},
};

// The IBS/CBS block, written only.
using D = TIBSCBSDPS;
inline constexpr TDescricaoCampo<D> kIBSCBSAntes[] = {
    {"finNFSe", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<D>([](const D& d) { return TVariant(conv::finNFSeToStr(d.finNFSe)); })},
    {"indFinal", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<D>([](const D& d) { return TVariant(conv::indFinalToStr(d.indFinal)); })},
};
inline constexpr TDescricaoCampo<D> kIBSCBSDepois[] = {
    {"cClassTrib", "#1", F::fcTexto, 6, 6, 1, {}, Escrito<D>([](const D& d) { return TVariant(d.valores.trib.gIBSCBS.cClassTrib); })},
    {"indOp", "#1", F::fcTexto, 6, 6, 1, {}, Escrito<D>([](const D& d) { return TVariant(d.cIndOp); })},
};

}  // namespace vero::documents::nfse::equiplano
