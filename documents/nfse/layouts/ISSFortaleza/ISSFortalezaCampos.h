/*
 * Binds XML element names to members of the note's data classes: a row holds the name, an id, the
 * format, the size limits, the occurrence, the member's accessor and a description. The writer
 * turns rows into elements in table order and takes the rows of kIbsCbs, kDestinatario,
 * kFornecedor, kImovel and kGrupoIbsCbs by index, so inserting or moving a row there changes what
 * it writes in that place. The reader looks elements up by local name, so row order does not
 * matter to it. It does not use kEnderecoObra, kEnderecoEvento, kContatoDestinatario or
 * kExportacao, and fetches the addresses and the contact by name in its own code.
 */
#pragma once
// The element tables of the ISSFortaleza groups: the RPS additions (the
// building site's address, events, export) and the IBS/CBS group under
// its long Portuguese names, in document order. The writer and the reader
// walk the same rows.

#include <span>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::issfortaleza {

using F = TFormatoCampo;
namespace dfe = VozuDFeConversao;
namespace conv = VozuNFSeXConversao;

// ---- RPS ----

// Inside ConstrucaoCivil, every element when filled.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoObra[] = {
    {"Endereco", "#53", F::fcTexto, 1, 125, 0, {}, Membro<&TEndereco::Endereco>(), "Logradouro"},
    {"Numero", "#54", F::fcTexto, 1, 10, 0, {}, Membro<&TEndereco::Numero>(), "Número do Logradouro"},
    {"Complemento", "#55", F::fcTexto, 1, 80, 0, {}, Membro<&TEndereco::Complemento>(), "Complemento"},
    {"Bairro", "#56", F::fcTexto, 1, 60, 0, {}, Membro<&TEndereco::Bairro>(), "Bairro"},
    {"CodigoMunicipio",
     "#57",
     F::fcTexto,
     1,
     7,
     0,
     {},
     Membro<&TEndereco::CodigoMunicipio>(),
     "Código IBGE do município"},
    {"Uf", "#57", F::fcTexto, 2, 2, 0, {}, Membro<&TEndereco::UF>(), "Sigla da UF"},
    {"Cep", "#59", F::fcTexto, 1, 8, 0, {}, Membro<&TEndereco::CEP>(), "CEP"},
};

// The event's address, appended after the kEventos rows. All rows but Complemento have occurrence
// 1, where the building site's table has 0 throughout, so the two cannot share one table although
// their seven element names are the same. LerEndereco in the reader spells out those names for
// both, so a name changed here has to be changed there too.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoEvento[] = {
    {"Endereco", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TEndereco::Endereco>(), "Logradouro"},
    {"Numero", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Numero>(), "Número"},
    {"Complemento", "#1", F::fcTexto, 1, 60, 0, {}, Membro<&TEndereco::Complemento>(), "Complemento"},
    {"Bairro", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Bairro>(), "Bairro"},
    {"CodigoMunicipio", "#1", F::fcTexto, 1, 7, 1, {}, Membro<&TEndereco::CodigoMunicipio>(), "Município"},
    {"Uf", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::UF>(), "UF"},
    {"Cep", "#1", F::fcTexto, 8, 8, 1, {}, Membro<&TEndereco::CEP>(), "CEP"},
};

// Before the event's Endereco.
inline constexpr TDescricaoCampo<TEvento> kEventos[] = {
    {"NomeEvento", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TEvento::xNome>(), "Nome do evento"},
    {"DataInicioEvento", "#1", F::fcData, 10, 10, 1, {}, Data<&TEvento::dtIni>(), "Início do evento"},
    {"DataFimEvento", "#1", F::fcData, 10, 10, 1, {}, Data<&TEvento::dtFim>(), "Fim do evento"},
    {"IdentificacaoEvento", "#1", F::fcTexto, 1, 30, 1, {}, Membro<&TEvento::idAtvEvt>(), "Identificação do evento"},
};

// The central bank's currency code as its ISO 4217 number (written only).
inline constexpr TMembroCampo<TComExterior> kMoedaISO = {
    [](const TComExterior& c) { return TVariant(conv::CodigoMoedaToISONumerico(c.tpMoeda)); }, nullptr};

// Written as one group once tpMoeda is above zero, so the currency decides whether the other nine
// rows go out at all. TipoMoeda passes through kMoedaISO: the US dollar, 220 at the central bank,
// is 840 in ISO 4217, which fits the fixed width of 3. kMoedaISO has nullptr as its second half,
// so reading this table back would first need a function from the ISO number to the central bank's
// code.
inline constexpr TDescricaoCampo<TComExterior> kExportacao[] = {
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
     "Vínculo"},
    {"TipoMoeda", "#1", F::fcInteiro, 3, 3, 1, {}, kMoedaISO, "Moeda"},
    {"ValorServicoExportacao",
     "#1",
     F::fcDecimal2,
     1,
     15,
     1,
     {},
     Membro<&TComExterior::vServMoeda>(),
     "Valor na moeda"},
    {"MecanismoComexPrestador",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexP, conv::mecAFComexPToStr, conv::StrTomecAFComexP>(),
     "Mecanismo do prestador"},
    {"MecanismoComexTomador",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexT, conv::mecAFComexTToStr, conv::StrTomecAFComexT>(),
     "Mecanismo do tomador"},
    {"MovimentacaoTempBens",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::movTempBens, conv::MovTempBensToStr, conv::StrToMovTempBens>(),
     "Movimentação temporária de bens"},
    {"NumeroDeclaracao", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&TComExterior::nDI>(), "Declaração de importação"},
    {"NumeroRegistro", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&TComExterior::nRE>(), "Registro de exportação"},
    {"Mdic", "#1", F::fcInteiro, 1, 1, 1, {}, Membro<&TComExterior::mdic>(), "Compartilhar com o MDIC"},
};

// ---- IbsCbs ----

// Before GrupoNFSeReferenciada (rows 0-3), then TipoEnteGovernamental and
// IndDest (whose occurrence is a setting).
inline constexpr TDescricaoCampo<TIBSCBSDPS> kIbsCbs[] = {
    {"CodigoIndicadorFinalidadeNFSe",
     "#1",
     F::fcTexto,
     1,
     1,
     0,
     {},
     Codigo<&TIBSCBSDPS::finNFSe, conv::finNFSeToStr, conv::StrTofinNFSe>(),
     "Finalidade da NFS-e"},
    {"CodigoIndicadorOperacaoUsoConsumoPessoal",
     "#1",
     F::fcTexto,
     1,
     1,
     0,
     {},
     Codigo<&TIBSCBSDPS::indFinal, conv::indFinalToStr, conv::StrToindFinal>(),
     "Uso ou consumo pessoal"},
    {"CodigoIndicadorOperacao", "#1", F::fcTexto, 6, 6, 0, {}, Membro<&TIBSCBSDPS::cIndOp>(), "Indicador da operação"},
    {"TipoOp",
     "#1",
     F::fcTexto,
     1,
     1,
     0,
     {},
     Codigo<&TIBSCBSDPS::tpOper, conv::tpOperGovNFSeToStr, conv::StrTotpOperGovNFSe>(),
     "Tipo de operação"},
    {"TipoEnteGovernamental",
     "#1",
     F::fcTexto,
     1,
     1,
     0,
     {},
     Codigo<&TIBSCBSDPS::tpEnteGov, dfe::tpEnteGovToStr, dfe::StrTotpEnteGov>(),
     "Tipo de ente governamental"},
    {"IndDest",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TIBSCBSDPS::indDest, conv::indDestToStr, conv::StrToindDest>(),
     "Indicador do destinatário"},
};

// The identification in its place (row 0 Nif, row 1 NaoNif), then Nome.
inline constexpr TDescricaoCampo<TDadosdaPessoa> kDestinatario[] = {
    {"Nif", "#1", F::fcTexto, 1, 40, 1, {}, Membro<&TDadosdaPessoa::NIF>(), "NIF"},
    {"NaoNif",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TDadosdaPessoa::cNaoNIF, conv::NaoNIFToStr, conv::StrToNaoNIF>(),
     "Motivo da falta do NIF"},
    {"Nome", "#1", F::fcTexto, 1, 300, 1, {}, Membro<&TDadosdaPessoa::RazaoSocial>(), "Nome"},
};

// Passed to Ajustado as a template argument, which is why it is a named function, and inline
// because both the writer and the reader include this header. It keeps the digits alone: "(85)
// 3333-4444" becomes "8533334444".
inline std::string DigitosTelefone(const std::string& t) { return vero::foundation::OnlyNumber(t); }

// Telefone allows 11 characters counted after DigitosTelefone has dropped the punctuation. An area
// code with a nine-digit mobile number just fits, while the same number stored with the country
// code 55 comes to 13 digits and goes past the limit. Both rows are optional, and the writer makes
// the Contato group when at least one of the two members is filled.
inline constexpr TDescricaoCampo<TDadosdaPessoa> kContatoDestinatario[] = {
    {"Telefone", "#46", F::fcTexto, 1, 11, 0, {}, Ajustado<&TDadosdaPessoa::Telefone, DigitosTelefone>(), "Telefone"},
    {"Email", "#47", F::fcTexto, 1, 80, 0, {}, Membro<&TDadosdaPessoa::Email>(), "Endereço de E-mail"},
};

// First part of the recipient's Endereco element. The address is split into two tables because a
// table is tied to one class: the street is held by Tender, the municipality by its endNac member.
// The writer starts the element with these four rows and adds kMunicipioDestinatario to the same
// element, so there is no nested group.
inline constexpr TDescricaoCampo<Tender> kRuaDestinatario[] = {
    {"Endereco", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&Tender::Logradouro>(), "Logradouro"},
    {"Numero", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&Tender::Numero>(), "Número"},
    {"Complemento", "#1", F::fcTexto, 1, 156, 0, {}, Membro<&Tender::Complemento>(), "Complemento"},
    {"Bairro", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&Tender::Bairro>(), "Bairro"},
};
// Second part of the same Endereco, filled from endNac. CodigoMunicipio is a number here, not text
// as in the RPS addresses, so an unset code is 0 and not an empty string; the writer tests for
// that 0 when it decides whether to make the address.
inline constexpr TDescricaoCampo<TendNac> kMunicipioDestinatario[] = {
    {"CodigoMunicipio", "#1", F::fcInteiro, 7, 7, 1, {}, Membro<&TendNac::CodigoMunicipio>(), "Município"},
    {"Uf", "#1", F::fcTexto, 2, 2, 0, {}, Membro<&TendNac::UF>(), "UF"},
    {"Cep", "#1", F::fcTexto, 8, 8, 1, {}, Membro<&TendNac::CEP>(), "CEP"},
};

// The writer takes the rows one by one: row 0 goes out first in the Imovel group, and row 1 when
// cCIB is filled. Without a CIB the address takes the place of row 1, which is why CodigoCIB can
// have occurrence 1 here and still be absent from a property's group.
inline constexpr TDescricaoCampo<TDadosimovel> kImovel[] = {
    {"InscImobFisc", "#1", F::fcTexto, 1, 30, 0, {}, Membro<&TDadosimovel::inscImobFisc>(), "Inscrição imobiliária"},
    {"CodigoCIB", "#1", F::fcTexto, 1, 8, 1, {}, Membro<&TDadosimovel::cCIB>(), "Código do CIB"},
};

// The address that stands in for CodigoCIB. TenderImovel holds street and municipality together,
// so one table is enough where the recipient needs two. The limits match those two tables row by
// row, so a change to the provider's address format probably concerns all three.
inline constexpr TDescricaoCampo<TenderImovel> kEnderecoImovel[] = {
    {"Endereco", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TenderImovel::Logradouro>(), "Logradouro"},
    {"Numero", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TenderImovel::Numero>(), "Número"},
    {"Complemento", "#1", F::fcTexto, 1, 156, 0, {}, Membro<&TenderImovel::Complemento>(), "Complemento"},
    {"Bairro", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TenderImovel::Bairro>(), "Bairro"},
    {"CodigoMunicipio", "#1", F::fcInteiro, 7, 7, 1, {}, Membro<&TenderImovel::CodigoMunicipio>(), "Município"},
    {"Uf", "#1", F::fcTexto, 2, 2, 0, {}, Membro<&TenderImovel::UF>(), "UF"},
    {"Cep", "#1", F::fcTexto, 8, 8, 1, {}, Membro<&TenderImovel::CEP>(), "CEP"},
};

// The closing rows of a Documentos element, after the group that identifies the document and after
// Fornecedor. DescTipoReeRepRes is the one optional row and has a minimum of 0, so an empty
// description is within its limits; both dates, the type code and the value have occurrence 1.
inline constexpr TDescricaoCampo<TdocumentosCollectionItem> kDocumento[] = {
    {"DataEmissaoDocumento",
     "#1",
     F::fcData,
     10,
     10,
     1,
     {},
     Data<&TdocumentosCollectionItem::dtEmiDoc>(),
     "Emissão do documento"},
    {"DataCompetenciaDocumento",
     "#1",
     F::fcData,
     10,
     10,
     1,
     {},
     Data<&TdocumentosCollectionItem::dtCompDoc>(),
     "Competência do documento"},
    {"TipoReeRepRes",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TdocumentosCollectionItem::tpReeRepRes, conv::tpReeRepResToStr, conv::StrTotpReeRepRes>(),
     "Tipo de reembolso, repasse ou ressarcimento"},
    {"DescTipoReeRepRes",
     "#1",
     F::fcTexto,
     0,
     150,
     0,
     {},
     Membro<&TdocumentosCollectionItem::xTpReeRepRes>(),
     "Descrição do tipo"},
    {"ValorReeRepRes", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TdocumentosCollectionItem::vlrReeRepRes>(), "Valor"},
};

// First of three alternative ways to identify a reimbursed document, chosen by the writer when
// chaveDFe is filled. The required ChaveDFe row therefore always has a value when this group is
// written. Its limit of 50 leaves room for the 44-digit key of an NF-e.
inline constexpr TDescricaoCampo<TdFeNacional> kDFeNacional[] = {
    {"TipoChaveDFe",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TdFeNacional::tipoChaveDFe, conv::tipoChaveDFeToStr, conv::StrTotipoChaveDFe>(),
     "Tipo da chave"},
    {"DescTipoChaveDFe", "#1", F::fcTexto, 1, 255, 0, {}, Membro<&TdFeNacional::xTipoChaveDFe>(), "Descrição"},
    {"ChaveDFe", "#1", F::fcTexto, 1, 50, 1, {}, Membro<&TdFeNacional::chaveDFe>(), "Chave"},
};
// Second alternative, used when there is no electronic key and cMunDocFiscal is above zero. That
// test covers the first row; the number and the description are required as well but are not
// tested before the group is made.
inline constexpr TDescricaoCampo<TdocFiscalOutro> kDocFiscalOutro[] = {
    {"CodigoMunicipioDocFiscal",
     "#1",
     F::fcInteiro,
     7,
     7,
     1,
     {},
     Membro<&TdocFiscalOutro::cMunDocFiscal>(),
     "Município do documento"},
    {"NumeroDocumentoFiscal", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TdocFiscalOutro::nDocFiscal>(), "Número"},
    {"DescTipoChaveDFe", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TdocFiscalOutro::xDocFiscal>(), "Descrição"},
};
// Last alternative, used when the other two do not apply and nDoc is filled. If nDoc is empty as
// well, the document is written without an identifying group.
inline constexpr TDescricaoCampo<TdocOutro> kDocOutro[] = {
    {"NumeroDocumentoOutro", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TdocOutro::nDoc>(), "Número"},
    {"DescDocumentoOutro", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TdocOutro::xDoc>(), "Descrição"},
};
// The identification in its place (row 0 Nif, row 1 NaoNif), then Nome.
inline constexpr TDescricaoCampo<Tfornec> kFornecedor[] = {
    {"Nif", "#1", F::fcTexto, 1, 40, 1, {}, Membro<&Tfornec::NIF>(), "NIF"},
    {"NaoNif",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&Tfornec::cNaoNIF, conv::NaoNIFToStr, conv::StrToNaoNIF>(),
     "Motivo da falta do NIF"},
    {"Nome", "#1", F::fcTexto, 1, 150, 1, {}, Membro<&Tfornec::xNome>(), "Nome"},
};

// CodigoCreditoPresumido (row 2) takes its occurrence from a setting.
inline constexpr TDescricaoCampo<TgIBSCBS> kGrupoIbsCbs[] = {
    {"CST", "#1", F::fcTexto, 3, 3, 0, {}, Codigo<&TgIBSCBS::CST, dfe::CSTIBSCBSToStr, dfe::StrToCSTIBSCBS>(), "CST"},
    {"CodigoClassTrib", "#1", F::fcTexto, 6, 6, 1, {}, Membro<&TgIBSCBS::cClassTrib>(), "Classificação tributária"},
    {"CodigoCreditoPresumido",
     "#1",
     F::fcTexto,
     2,
     2,
     0,
     {},
     Codigo<&TgIBSCBS::cCredPres, dfe::cCredPresToStr, dfe::StrTocCredPres>(),
     "Crédito presumido"},
};
// The CST uses the same pair of conversions as the CST row of kGrupoIbsCbs, so both accept the
// same set of codes. The writer makes this group when CSTReg is not cstNenhum and its
// GerarTribRegular setting is on; the class code plays no part in that choice.
inline constexpr TDescricaoCampo<TgTribRegular> kTribRegular[] = {
    {"CodigoSitTribReg",
     "#1",
     F::fcTexto,
     3,
     3,
     0,
     {},
     Codigo<&TgTribRegular::CSTReg, dfe::CSTIBSCBSToStr, dfe::StrToCSTIBSCBS>(),
     "CST da tributação regular"},
    {"CodigoClassTribReg",
     "#1",
     F::fcTexto,
     6,
     6,
     1,
     {},
     Membro<&TgTribRegular::cClassTribReg>(),
     "Classificação da tributação regular"},
};
// All three percentages have occurrence 1, and one above zero is enough for the writer to make the
// group. With pDifUF at 10 and the other two at 0, the rows for the municipality and the CBS are
// still handed over along with the first.
inline constexpr TDescricaoCampo<TgDif> kDiferimento[] = {
    {"PercentualDiferimentoIbsUf", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgDif::pDifUF>(), "Diferimento IBS UF"},
    {"PercentualDiferimentoIbsMun",
     "#1",
     F::fcDecimal2,
     1,
     15,
     1,
     {},
     Membro<&TgDif::pDifMun>(),
     "Diferimento IBS Município"},
    {"PercentualDiferimentoCbs", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgDif::pDifCBS>(), "Diferimento CBS"},
};

}  // namespace vero::documents::nfse::issfortaleza
