#pragma once
// The lines of a layout-1 result by position: the header line, the guide
// line (1224 characters) and the rejection line, and the amounts of a 2.00
// guide item by their kind. Both result readers take the same rows; what
// differs between them (the document chosen by its kind, the city name,
// the members the amounts go to) is theirs.

#include <string>
#include <string_view>
#include <vector>

#include "documents/core/xml/CamposLeitor.h"
#include "documents/core/xml/DescricaoCampoFixo.h"
#include "documents/gnre/GNRERetorno.h"

namespace vero::documents::gnre {

inline constexpr int cTamanhoLinhaGuiaGNRE = 1224;

// A text row read as it stands, blanks kept.
template <typename G>
constexpr TDescricaoCampo<G> Inalterado(TDescricaoCampo<G> c) {
  c.Formato = TFormatoCampo::fcTextoOriginal;
  return c;
}

namespace campos_gnre {

using F = TTipoFixo;
using G = TDadosGuiaRetorno;

inline constexpr TDescricaoCampo<TInfoCabec> kCabecalho[] = {
    CampoFixo<TInfoCabec>("TipoSolicitante", 2, 1, F::Numero, Membro<&TInfoCabec::TipoSolicitante>()),
    CampoFixo<TInfoCabec>("DocSolicitante", 3, 14, F::Texto, Membro<&TInfoCabec::DocSolicitante>()),
    CampoFixo<TInfoCabec>("ProtocoloLote", 17, 10, F::Texto, Membro<&TInfoCabec::ProtocoloLote>()),
    CampoFixo<TInfoCabec>("IndicadorCabecalho", 27, 1, F::Numero, Membro<&TInfoCabec::IndicadorCabecalho>()),
};

// DocEmitente and DocDestinatario are the whole fields; the returned-guide
// reader narrows them by the document's kind.
inline constexpr TDescricaoCampo<G> kGuia[] = {
    CampoFixo<G>("Identificador", 1, 1, F::Numero, Membro<&G::Identificador>()),
    CampoFixo<G>("SequencialGuia", 2, 4, F::Numero, Membro<&G::SequencialGuia>()),
    CampoFixo<G>("SituacaoGuia", 6, 1, F::Texto, Membro<&G::SituacaoGuia>()),
    CampoFixo<G>("UFFavorecida", 7, 2, F::Texto, Membro<&G::UFFavorecida>()),
    CampoFixo<G>("CodReceita", 9, 6, F::Numero, Membro<&G::CodReceita>()),
    CampoFixo<G>("TipoDocEmitente", 15, 1, F::Numero, Membro<&G::TipoDocEmitente>()),
    CampoFixo<G>("DocEmitente", 16, 16, F::Texto, Membro<&G::DocEmitente>()),
    CampoFixo<G>("RazaoSocialEmitente", 32, 60, F::Texto, Membro<&G::RazaoSocialEmitente>()),
    CampoFixo<G>("EnderecoEmitente", 92, 60, F::Texto, Membro<&G::EnderecoEmitente>()),
    CampoFixo<G>("MunicipioEmitente", 152, 50, F::Texto, Membro<&G::MunicipioEmitente>()),
    CampoFixo<G>("UFEmitente", 202, 2, F::Texto, Membro<&G::UFEmitente>()),
    CampoFixo<G>("CEPEmitente", 204, 8, F::Texto, Membro<&G::CEPEmitente>()),
    CampoFixo<G>("TelefoneEmitente", 212, 11, F::Texto, Membro<&G::TelefoneEmitente>()),
    CampoFixo<G>("TipoDocDestinatario", 223, 1, F::Numero, Membro<&G::TipoDocDestinatario>()),
    CampoFixo<G>("DocDestinatario", 224, 16, F::Texto, Membro<&G::DocDestinatario>()),
    CampoFixo<G>("MunicipioDestinatario", 240, 50, F::Texto, Membro<&G::MunicipioDestinatario>()),
    CampoFixo<G>("Produto", 290, 255, F::Texto, Membro<&G::Produto>()),
    Inalterado(CampoFixo<G>("NumDocOrigem", 545, 18, F::Texto, Membro<&G::NumDocOrigem>())),
    CampoFixo<G>("Convenio", 563, 30, F::Texto, Membro<&G::Convenio>()),
    CampoFixo<G>("InfoComplementares", 593, 300, F::Texto, Membro<&G::InfoComplementares>()),
    CampoFixo<G>("DataVencimento", 893, 8, F::Texto, Membro<&G::DataVencimento>()),
    CampoFixo<G>("DataLimitePagamento", 901, 8, F::Texto, Membro<&G::DataLimitePagamento>()),
    CampoFixo<G>("PeriodoReferencia", 909, 1, F::Texto, Membro<&G::PeriodoReferencia>()),
    CampoFixo<G>("MesAnoReferencia", 910, 6, F::Texto, Membro<&G::MesAnoReferencia>()),
    CampoFixo<G>("Parcela", 916, 3, F::Numero, Membro<&G::Parcela>()),
    CampoFixo<G>("ValorPrincipal", 919, 15, F::Centavos, Membro<&G::ValorPrincipal>()),
    CampoFixo<G>("AtualMonetICMS", 934, 15, F::Centavos, Membro<&G::AtualMonetICMS>()),
    CampoFixo<G>("JurosICMS", 949, 15, F::Centavos, Membro<&G::JurosICMS>()),
    CampoFixo<G>("MultaICMS", 964, 15, F::Centavos, Membro<&G::MultaICMS>()),
    Inalterado(CampoFixo<G>("RepresentacaoNumerica", 979, 48, F::Texto, Membro<&G::RepresentacaoNumerica>())),
    Inalterado(CampoFixo<G>("CodigoBarras", 1027, 44, F::Texto, Membro<&G::CodigoBarras>())),
    CampoFixo<G>("QtdeVias", 1071, 1, F::Numero, Membro<&G::QtdeVias>()),
    Inalterado(CampoFixo<G>("NumeroControle", 1072, 16, F::Texto, Membro<&G::NumeroControle>())),
    Inalterado(CampoFixo<G>("IdentificadorGuia", 1088, 10, F::Texto, Membro<&G::IdentificadorGuia>())),
    CampoFixo<G>("GuiaGeradaContingencia", 1098, 1, F::Numero, Membro<&G::GuiaGeradaContingencia>()),
    CampoFixo<G>("Reservado", 1099, 126, F::Texto, Membro<&G::Reservado>()),
};

using R = TRejeicaoGuiaCollectionItem;
inline constexpr TDescricaoCampo<R> kRejeicao[] = {
    CampoFixo<R>("Identificador", 1, 1, F::Numero, Membro<&R::Identificador>()),
    CampoFixo<R>("SequencialGuia", 2, 4, F::Numero, Membro<&R::SequencialGuia>()),
    Inalterado(CampoFixo<R>("NomeCampo", 6, 30, F::Texto, Membro<&R::NomeCampo>())),
    CampoFixo<R>("CodMotivoRejeicao", 36, 3, F::Numero, Membro<&R::CodMotivoRejeicao>()),
    Inalterado(CampoFixo<R>("DescMotivoRejeicao", 39, 355, F::Texto, Membro<&R::DescMotivoRejeicao>())),
};

}  // namespace campos_gnre

// The line's characters from a field's first column (fewer past the line's
// end); a line that is not UTF-8 is taken as Windows-1252.
class TLinhaGNRE {
 public:
  explicit TLinhaGNRE(std::string_view linha);
  std::string Trecho(int inicio, int tamanho) const;
  const std::string& Texto() const { return fTexto; }

 private:
  std::string fTexto;
  // Byte offset of each character, and the end.
  std::vector<size_t> fInicios;
};

// One row's value: a number (EConvertError when the field holds none), an
// amount from its cents (the same), a text trimmed or as it stands.
TVariant ValorLinhaGNRE(const TLinhaGNRE& linha, const TCampoFixo& fixo, TFormatoCampo formato);

// Every row of the table from the line, in order; a field that fails
// leaves the ones read before it.
template <typename G>
void LerLinhaGNRE(const TLinhaGNRE& linha, G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos)
    if (c.Fixo.Tamanho > 0 && c.Membro.Atribuir != nullptr)
      c.Membro.Atribuir(grupo, ValorLinhaGNRE(linha, c.Fixo, c.Formato));
}

// A two-place amount of the current group; 0 when missing.
vero::rtl::Currency LerQuantiaGNRE(TLeitor& L, std::string_view tag);

// The member an item's "valor" of that "tipo" goes to.
template <typename G>
struct TValorPorTipo {
  std::string_view Tipo;
  vero::rtl::Currency G::*Campo;
};

// Every "valor" of the current item, at that level, into the member its
// "tipo" names; kinds not in the table are passed over.
template <typename R, typename G, size_t N>
void LerValoresPorTipo(TLeitor& L, int nivel, R& registro, const TValorPorTipo<G> (&tabela)[N]) {
  for (int k = 1; Grupo(L, nivel, "valor", k); ++k) {
    const std::string tipo = L.LerAtributo("tipo").AsString();
    for (const TValorPorTipo<G>& v : tabela)
      if (v.Tipo == tipo) registro.*v.Campo = LerQuantiaGNRE(L, "valor");
  }
}

// The "dadosPagamento" group at that level, when there is one.
void LerDadosPagamento(TLeitor& L, int nivel, TDadosPagamento& APagamento);

}  // namespace vero::documents::gnre
