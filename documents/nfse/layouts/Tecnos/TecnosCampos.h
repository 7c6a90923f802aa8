/*
 * Compile-time tables tie the layout's XML elements and INI keys to members of the NFS-e data, so
 * that reading and writing work from one description. The writer walks the XML tables in array
 * order, which makes row order the element order of the document, while the reader uses the
 * building-site tables to look elements up by name. The INI tables serve both directions too.
 * Changing a tag, key or row here therefore changes both what is written and what can be read
 * back.
 */
#pragma once
// The element tables of the Tecnos 2.01 groups, in document order, and
// its INI keys.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXIni.h"

namespace vero::documents::nfse::tecnos {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

// The six IBS/CBS amounts at the end of Valores.
inline constexpr TDescricaoCampo<Tvalorestrib> kValoresIBSCBS[] = {
    {"IbsMunicipal", "#1", F::fcDecimal2, 1, 5, 0, {}, Membro<&Tvalorestrib::IbsMunicipal>(), "IBS Municipal"},
    {"ValorIbsMunicipal",
     "#1",
     F::fcDecimal2,
     1,
     15,
     0,
     {},
     Membro<&Tvalorestrib::ValorIbsMunicipal>(),
     "Valor do IBS Municipal"},
    {"IbsEstadual", "#1", F::fcDecimal2, 1, 5, 0, {}, Membro<&Tvalorestrib::IbsEstadual>(), "IBS Estadual"},
    {"ValorIbsEstadual",
     "#1",
     F::fcDecimal2,
     1,
     15,
     0,
     {},
     Membro<&Tvalorestrib::ValorIbsEstadual>(),
     "Valor do IBS Estadual"},
    {"Cbs", "#1", F::fcDecimal2, 1, 5, 0, {}, Membro<&Tvalorestrib::Cbs>(), "CBS"},
    {"ValorCbs", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&Tvalorestrib::ValorCbs>(), "Valor da CBS"},
};

// The three numbers of a row are minimum size, maximum size and occurrences; only the import
// declaration and the export registration have zero occurrences. A Codigo row holds a pair of
// conversions, member to text first and text to member second, so these fields travel as codes.
// The writer uses the table only when tpMoeda is above zero, so TipoMoeda has a value whenever the
// group is written.
inline constexpr TDescricaoCampo<TComExterior> kComercioExterior[] = {
    {"ModoPrestacao",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::mdPrestacao, conv::mdPrestacaoToStr, conv::StrTomdPrestacao>(),
     "Modo de prestação"},
    {"VinculoPrestacao",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::vincPrest, conv::vincPrestToStr, conv::StrTovincPrest>(),
     "Vínculo entre as partes"},
    {"TipoMoeda", "#1", F::fcInteiro, 3, 3, 1, {}, Membro<&TComExterior::tpMoeda>(), "Moeda"},
    {"ValorServicoMoeda", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TComExterior::vServMoeda>(), "Valor na moeda"},
    {"MecanismoApoioPrestador",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexP, conv::mecAFComexPToStr, conv::StrTomecAFComexP>(),
     "Mecanismo de apoio do prestador"},
    {"MecanismoApoioTomador",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexT, conv::mecAFComexTToStr, conv::StrTomecAFComexT>(),
     "Mecanismo de apoio do tomador"},
    {"MovimentacaoTemporariaBens",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::movTempBens, conv::MovTempBensToStr, conv::StrToMovTempBens>(),
     "Movimentação temporária de bens"},
    {"NumeroDeclaracaoImportacao",
     "#1",
     F::fcTexto,
     1,
     12,
     0,
     {},
     Membro<&TComExterior::nDI>(),
     "Declaração de importação"},
    {"NumeroRegistroExportacao",
     "#1",
     F::fcTexto,
     1,
     12,
     0,
     {},
     Membro<&TComExterior::nRE>(),
     "Registro de exportação"},
    {"EnviarMdic", "#1", F::fcInteiro, 1, 1, 1, {}, Membro<&TComExterior::mdic>(), "Compartilhar com o MDIC"},
};

// ConstrucaoCivil before ReformaCivil (written with the provider's code).
inline constexpr TDescricaoCampo<TDadosConstrucaoCivil> kObra[] = {
    {"LocalConstrucao",
     "#54",
     F::fcTexto,
     1,
     50,
     1,
     {},
     Membro<&TDadosConstrucaoCivil::LocalConstrucao>(),
     "Local Construção"},
    {"CodigoObra", "#51", F::fcTexto, 1, 15, 1, {}, Membro<&TDadosConstrucaoCivil::CodigoObra>(), "Código da Obra"},
    {"Art", "#52", F::fcTexto, 1, 15, 1, {}, Membro<&TDadosConstrucaoCivil::Art>(), "Arte"},
};
// A table of one row, kept apart from kObra because ReformaCivil goes between them through the
// provider's conversion. The group's order is kObra, ReformaCivil, Cib, then the address; moving
// this row into kObra would write Cib ahead of ReformaCivil.
inline constexpr TDescricaoCampo<TDadosConstrucaoCivil> kCib[] = {
    {"Cib", "#55", F::fcInteiro, 1, 50, 0, {}, Membro<&TDadosConstrucaoCivil::Cib>(), "Cib"},
};
// The site address. NumeroObra and CepObra are integers: a number such as
// "S/N" makes the writer fail, a postal code loses its leading zero.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoObra[] = {
    {"EstadoObra", "#56", F::fcTexto, 1, 2, 1, {}, Membro<&TEndereco::UF>(), "UF do endereço da obra"},
    {"CidadeObra",
     "#56",
     F::fcTexto,
     1,
     7,
     1,
     {},
     Membro<&TEndereco::CodigoMunicipio>(),
     "Código do município da obra"},
    {"EnderecoObra", "#56", F::fcTexto, 1, 125, 0, {}, Membro<&TEndereco::Endereco>(), "Endereço da obra"},
    {"NumeroObra", "#56", F::fcInteiro, 1, 10, 1, {}, Membro<&TEndereco::Numero>(), "Número do endereço da obra"},
    {"BairroObra", "#56", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Bairro>(), "Bairro do endereço da obra"},
    {"CepObra", "#56", F::fcInteiro, 1, 8, 1, {}, Membro<&TEndereco::CEP>(), "Cep do endereço da obra"},
    {"ComplementoObra",
     "#56",
     F::fcTexto,
     1,
     60,
     1,
     {},
     Membro<&TEndereco::Complemento>(),
     "Complemento do endereço da obra"},
};

// ---- INI ----

using N = TNFSe;
using Cc = TDadosConstrucaoCivil;
using En = TEndereco;
using S = TDadosServico;
using V = Tvalorestrib;
using P = IVozuNFSeXProvider;

// The address lies flat in the same section as the site, reached through the Endereco member, and
// its keys differ from the XML tags: EstadoObra is UF here and EnderecoObra is Logradouro. Numero
// and CEP are text rows, although the XML rows format them as integers, so a number such as "S/N"
// has a place in the INI. ReformaCivil goes through the provider's own pair of conversions.
inline constexpr TCampoIniNFSe<N> kIniConstrucaoCivil[] = {
    IniTexto<&N::ConstrucaoCivil, &Cc::LocalConstrucao>("LocalConstrucao"),
    IniTexto<&N::ConstrucaoCivil, &Cc::CodigoObra>("CodigoObra"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Art>("Art"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::ConstrucaoCivil, &Cc::ReformaCivil>("ReformaCivil"),
    IniInteiro<&N::ConstrucaoCivil, &Cc::Cib>("Cib"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::UF>("UF"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Endereco>("Logradouro"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Numero>("Numero"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Bairro>("Bairro"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::CEP>("CEP"),
    IniTexto<&N::ConstrucaoCivil, &Cc::Endereco, &En::Complemento>("Complemento"),
};

// A missing key keeps what the field holds.
inline constexpr uint8_t kMantem = miLerSoNaoVazio;

// Every row carries kMantem because the shared reading may already have filled these members. A
// section holding just Discriminacao, for instance, replaces that text and leaves CodigoCnae and
// CodigoPais as they were. In the IniProvedor rows the flag is the third argument, after an empty
// one. The writer puts out this table without testing whether the service has data.
inline constexpr TCampoIniNFSe<N> kIniServico[] = {
    IniProvedor<&P::ResponsavelRetencaoToStr, &P::StrToResponsavelRetencao, &N::Servico, &S::ResponsavelRetencao>(
        "ResponsavelRetencao", {}, kMantem),
    IniTexto<&N::Servico, &S::ItemListaServico>("ItemListaServico", kMantem),
    IniTexto<&N::Servico, &S::xItemListaServico>("xItemListaServico", kMantem),
    IniTexto<&N::Servico, &S::CodigoCnae>("CodigoCnae", kMantem),
    IniTexto<&N::Servico, &S::CodigoTributacaoMunicipio>("CodigoTributacaoMunicipio", kMantem),
    IniTexto<&N::Servico, &S::xCodigoTributacaoMunicipio>("xCodigoTributacaoMunicipio", kMantem),
    IniTexto<&N::Servico, &S::Discriminacao>("Discriminacao", kMantem),
    IniTexto<&N::Servico, &S::CodigoMunicipio>("CodigoMunicipio", kMantem),
    IniInteiro<&N::Servico, &S::CodigoPais>("CodigoPais", kMantem),
    IniProvedor<&P::ExigibilidadeISSToStr, &P::StrToExigibilidadeISS, &N::Servico, &S::ExigibilidadeISS>(
        "ExigibilidadeISS", {}, kMantem),
    IniInteiro<&N::Servico, &S::MunicipioIncidencia>("MunicipioIncidencia", kMantem),
    IniTexto<&N::Servico, &S::xMunicipioIncidencia>("xMunicipioIncidencia", kMantem),
    IniTexto<&N::Servico, &S::NumeroProcesso>("NumeroProcesso", kMantem),
    IniTexto<&N::Servico, &S::xPed>("xPed", kMantem),
    IniTexto<&N::Servico, &S::nItemPed>("nItemPed", kMantem),
    IniTexto<&N::Servico, &S::CodigoNBS>("CodigoNBS", kMantem),
    IniTexto<&N::Servico, &S::CodigoServicoNacional>("CodigoServicoNacional", kMantem),
};

// The six provider amounts of the IBS/CBS values (also SpeedGov's).
inline constexpr TCampoIniNFSe<V> kIniIBSCBSValores[] = {
    IniDecimal<&V::IbsMunicipal>("IbsMunicipal"),
    IniDecimal<&V::ValorIbsMunicipal>("ValorIbsMunicipal"),
    IniDecimal<&V::IbsEstadual>("IbsEstadual"),
    IniDecimal<&V::ValorIbsEstadual>("ValorIbsEstadual"),
    IniDecimal<&V::Cbs>("Cbs"),
    IniDecimal<&V::ValorCbs>("ValorCbs"),
};

// One amount above zero is enough, a rate as well as a value: Cbs 0.9 with ValorCbs 0 gives true.
// Six zeros give false, and so does a lone negative amount. The INI writer asks this before
// creating the IBSCBSValores section; the XML does not use it. An amount added to the two tables
// must be added here too, or a note with that amount alone would get no section.
inline bool ValoresIBSCBSPreenchidos(const Tvalorestrib& v) {
  return v.IbsMunicipal > 0 || v.ValorIbsMunicipal > 0 || v.IbsEstadual > 0 || v.ValorIbsEstadual > 0 || v.Cbs > 0 ||
         v.ValorCbs > 0;
}

}  // namespace vero::documents::nfse::tecnos
