/*
 * Describes the Infisc XML as constant data, each row pairing a tag with its format, length
 * limits, required or optional mark and the function that fetches the value. The identification
 * and issuer tables read through TNotaInfisc, which carries the whole note, while the address,
 * taker, works, carrier and expense tables read their own structure directly. The order of the
 * rows is the order of the elements, so a row cannot be moved freely. InfiscReader looks up the
 * same tags by name, and a tag renamed here has to be renamed there too.
 */
#pragma once
// The element tables of the Infisc own layout, in document order. A row
// of one version only carries its window (1.00: up to 1.01; 1.01: from
// 1.01); the writer's context holds the version written.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::infisc {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// The source object of the identification and issuer rows. It holds references and owns nothing,
// so the note and the writer must both outlive it; it is meant to live as long as one writing
// pass.
struct TNotaInfisc {
  // Const, so that the row functions can read the note but not change it while it is being
  // written.
  const TNFSe& Nota;
  // A row function receives a const N&, yet it can still call non-const methods here, because the
  // constness of an object does not reach through a reference member.
  TNFSeWClass& Escritor;
};

// The lower bound of the older rows is 0 and not 1.00, so their window is open to any version
// below 1.01.
inline constexpr double k100 = 0;
// The same constant closes the window of the older rows (natOp, cMunFG, anulada) and opens that of
// the newer ones (cancelada and those after it, plus the issuer's xEmail and xSite). Changing it
// moves both sides together, which keeps the two sets from drifting apart.
inline constexpr double k101 = 1.01;

using N = TNotaInfisc;
// DataEmissao feeds two rows: 2024-03-05 14:07:30 goes as dEmi "2024-03-05" and hEmi "14:07", the
// seconds being dropped. In these masks "nn" is the minutes, since "mm" is the month. Several rows
// hold constants that ignore the note: tpNF, tpImp, formaEmi, enviarEmail and anulada. Version
// 1.01 replaces that fixed "N" of anulada with cancelada, which follows StatusRps. The place also
// changes source: cMunFG takes the service's municipality, while cLocPrestacao and cPaisPrestacao
// take the provider's address.
inline constexpr TDescricaoCampo<N> kIdentificacao[] = {
    {"cNFS-e", "#1", F::fcInteiro, 1, 9, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.cNFSe); }), ""},
    {"natOp", "#1", F::fcTexto, 1, 50, 1, {},
     Escrito<N>([](const N& e) { return TVariant(VozuNFSeXConversao::NaturezaOperacaoToStr(e.Nota.NaturezaOperacao)); }),
     "", k100, k101},
    {"mod", "#1", F::fcTexto, 1, 2, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.ModeloNFSe); }), ""},
    {"serie", "#1", F::fcTexto, 1, 2, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.SeriePrestacao); }), ""},
    {"nNFS-e", "#1", F::fcTexto, 1, 9, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Numero); }), ""},
    {"dEmi", "#1", F::fcTexto, 1, 10, 1, {},
     Escrito<N>([](const N& e) { return TVariant(vero::rtl::FormatDateTime("yyyy-mm-dd", e.Nota.DataEmissao)); }), ""},
    {"hEmi", "#1", F::fcTexto, 1, 10, 1, {},
     Escrito<N>([](const N& e) { return TVariant(vero::rtl::FormatDateTime("hh:nn", e.Nota.DataEmissao)); }), ""},
    {"tpNF", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("1"); }), ""},
    {"cMunFG", "#1", F::fcTexto, 1, 7, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Servico.CodigoMunicipio); }),
     "", k100, k101},
    {"refNF", "#1", F::fcTexto, 1, 39, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.refNF); }), ""},
    {"tpImp", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("1"); }), ""},
    {"tpEmis", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(VozuNFSeXConversao::TipoEmissaoToStr(e.Nota.TipoEmissao)); }), ""},
    {"anulada", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("N"); }), "", k100, k101},
    {"cancelada", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.StatusRps == TStatusRPS::srCancelado ? "S" : "N"); }), "", k101},
    {"canhoto", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(VozuNFSeXConversao::CanhotoToStr(e.Nota.Canhoto)); }), "", k101},
    {"ambienteEmi", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.Producao == TnfseSimNao::snSim ? "1" : "2"); }), "", k101},
    {"formaEmi", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("2"); }), "", k101},
    {"empreitadaGlobal", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(VozuNFSeXConversao::EmpreitadaGlobalToStr(e.Nota.EmpreitadaGlobal)); }),
     "", k101},
    // The lengths 0-1 are the layout's: longer values only raise the alert.
    {"codRPS", "#1", F::fcInteiro, 0, 1, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.id_sis_legado); }), "",
     k101},
    {"rps", "#1", F::fcTexto, 0, 1, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.IdentificacaoRps.Numero); }), "",
     k101},
    {"serierps", "#1", F::fcTexto, 0, 1, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.IdentificacaoRps.Serie); }),
     "", k101},
    // A zero date is the date of 1899-12-30, never empty.
    {"dataEmissaoRpsPapel", "#1", F::fcTexto, 0, 1, 0, {},
     Escrito<N>([](const N& e) { return TVariant(vero::rtl::FormatDateTime("yyyy-mm-dd", e.Nota.DataEmissaoRps)); }), "",
     k101},
    {"enviarEmail", "#1", F::fcTexto, 0, 1, 0, {}, Escrito<N>([](const N&) { return TVariant("N"); }), "", k101},
    {"cLocPrestacao", "#1", F::fcTexto, 1, 15, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.Endereco.CodigoMunicipio); }), "", k101},
    {"cPaisPrestacao", "#1", F::fcInteiro, 1, 4, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.Endereco.CodigoPais); }), "", k101},
};

// emit / prest before its address, and after it (regimeTrib apart).
inline constexpr TDescricaoCampo<N> kEmitenteAntes[] = {
    {"CNPJ", "#1", F::fcTexto, 1, 14, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.IdentificacaoPrestador.CNPJCPF); }), ""},
    {"xNome", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.RazaoSocial); }),
     ""},
    {"xFant", "#1", F::fcTexto, 1, 60, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.NomeFantasia); }),
     ""},
    {"IM", "#1", F::fcTexto, 1, 15, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.IdentificacaoPrestador.InscricaoMunicipal); }), ""},
    {"xEmail", "#1", F::fcTexto, 1, 50, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.Contato.Email); }),
     "", k101},
    {"xSite", "#1", F::fcTexto, 1, 50, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.Contato.xSite); }),
     "", k101},
};
// These rows go after the address, so they cannot be merged with kEmitenteAntes without changing
// the document's order. The telephone is required for the issuer but optional for the taker in
// kTomadorDepois, and IE is optional in both.
inline constexpr TDescricaoCampo<N> kEmitenteDepois[] = {
    {"fone", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.Contato.Telefone); }),
     ""},
    {"IE", "#1", F::fcTexto, 1, 15, 0, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.IdentificacaoPrestador.InscricaoEstadual); }), ""},
};

using E = TEndereco;
// Everything but the complement is required. The country goes exactly as the note has it: a
// CodigoPais of 0 stays 0 and an empty xPais stays empty, whereas kEnderecoTomador turns them into
// 1058 and "Brasil". Both address tables use the same ten tags, and the reader's LerEndereco
// serves both, so a tag changed in one must be changed in the other and in the reader.
inline constexpr TDescricaoCampo<E> kEnderecoEmitente[] = {
    {"xLgr", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&E::Endereco>(), ""},
    {"nro", "#1", F::fcTexto, 1, 15, 1, {}, Membro<&E::Numero>(), ""},
    {"xCpl", "#1", F::fcTexto, 1, 100, 0, {}, Membro<&E::Complemento>(), ""},
    {"xBairro", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&E::Bairro>(), ""},
    {"cMun", "#1", F::fcTexto, 1, 7, 1, {}, Membro<&E::CodigoMunicipio>(), ""},
    {"xMun", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&E::xMunicipio>(), ""},
    {"UF", "#1", F::fcTexto, 1, 2, 1, {}, Membro<&E::UF>(), ""},
    {"CEP", "#1", F::fcTexto, 1, 8, 1, {}, Membro<&E::CEP>(), ""},
    {"cPais", "#1", F::fcInteiro, 1, 10, 1, {}, Membro<&E::CodigoPais>(), ""},
    {"xPais", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&E::xPais>(), ""},
};

// The taker's address: all optional, Brazil when no country is given.
inline constexpr TDescricaoCampo<E> kEnderecoTomador[] = {
    {"xLgr", "#1", F::fcTexto, 1, 100, 0, {}, Membro<&E::Endereco>(), ""},
    {"nro", "#1", F::fcTexto, 1, 15, 0, {}, Membro<&E::Numero>(), ""},
    {"xCpl", "#1", F::fcTexto, 1, 100, 0, {}, Membro<&E::Complemento>(), ""},
    {"xBairro", "#1", F::fcTexto, 1, 100, 0, {}, Membro<&E::Bairro>(), ""},
    {"cMun", "#1", F::fcTexto, 1, 7, 0, {}, Membro<&E::CodigoMunicipio>(), ""},
    {"xMun", "#1", F::fcTexto, 1, 60, 0, {}, Membro<&E::xMunicipio>(), ""},
    {"UF", "#1", F::fcTexto, 1, 2, 0, {}, Membro<&E::UF>(), ""},
    {"CEP", "#1", F::fcTexto, 1, 8, 0, {}, Membro<&E::CEP>(), ""},
    {"cPais", "#1", F::fcInteiro, 1, 10, 0, {},
     Escrito<E>([](const E& e) { return TVariant(e.CodigoPais == 0 ? 1058 : e.CodigoPais); }), ""},
    {"xPais", "#1", F::fcTexto, 1, 100, 0, {},
     Escrito<E>([](const E& e) { return TVariant(e.xPais.empty() ? std::string("Brasil") : e.xPais); }), ""},
};

using T = TDadosTomador;
// All optional, and without version windows: the taker's xEmail goes in both versions and takes
// 100 characters, while the issuer's goes from 1.01 and takes 50. The values sit in nested
// structures, which a pointer to member cannot name, hence the Escrito functions where flat fields
// would use Membro.
inline constexpr TDescricaoCampo<T> kTomadorDepois[] = {
    {"xEmail", "#1", F::fcTexto, 1, 100, 0, {}, Escrito<T>([](const T& t) { return TVariant(t.Contato.Email); }), ""},
    {"IE", "#1", F::fcTexto, 1, 15, 0, {},
     Escrito<T>([](const T& t) { return TVariant(t.IdentificacaoTomador.InscricaoEstadual); }), ""},
    {"IM", "#1", F::fcTexto, 1, 15, 0, {},
     Escrito<T>([](const T& t) { return TVariant(t.IdentificacaoTomador.InscricaoMunicipal); }), ""},
    {"fone", "#1", F::fcTexto, 1, 100, 0, {}, Escrito<T>([](const T& t) { return TVariant(t.Contato.Telefone); }), ""},
};

using O = TDadosConstrucaoCivil;
// The address of the works is required in full, complement included, and the four registration
// numbers at the end are optional. Nothing is filled in by default, so a missing country goes as
// 0, unlike the taker's. The address rows reach into the nested Endereco through functions, while
// Art, nCei, nProj and nMatri are direct members. The tags differ from those of the other address
// tables (xLogObra for xLgr, cCidadeObra for cMun), which is why the reader has its own LerObra
// for them.
inline constexpr TDescricaoCampo<O> kObra[] = {
    {"xLogObra", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.Endereco); }), ""},
    {"xComplObra", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.Complemento); }),
     ""},
    {"vNumeroObra", "#1", F::fcTexto, 1, 6, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.Numero); }), ""},
    {"xBairroObra", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.Bairro); }), ""},
    {"xCepObra", "#1", F::fcTexto, 1, 8, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.CEP); }), ""},
    {"cCidadeObra", "#1", F::fcTexto, 1, 7, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.CodigoMunicipio); }),
     ""},
    {"xCidadeObra", "#1", F::fcTexto, 1, 60, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.xMunicipio); }),
     ""},
    {"xUfObra", "#1", F::fcTexto, 1, 2, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.UF); }), ""},
    {"cPaisObra", "#1", F::fcInteiro, 1, 10, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.CodigoPais); }),
     ""},
    {"xPaisObra", "#1", F::fcTexto, 1, 100, 1, {}, Escrito<O>([](const O& o) { return TVariant(o.Endereco.xPais); }), ""},
    {"numeroArt", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&O::Art>(), ""},
    {"numeroCei", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&O::nCei>(), ""},
    {"numeroProj", "#1", F::fcTexto, 1, 15, 0, {}, Membro<&O::nProj>(), ""},
    {"numeroMatri", "#1", F::fcTexto, 1, 15, 0, {}, Membro<&O::nMatri>(), ""},
};

using Tr = TDadosTransportadora;
// All rows are required, so a note with no carrier should not be run through this table: its
// fields would still be asked for. The freight kind goes from enumeration to text and then to a
// number to suit the integer format. StrToInt has no fallback value, unlike StrToIntDef, so
// TipoFreteToStr must give digits for every kind. The tag xUfTrans and the member xUFTrans differ
// in case; the tag's spelling is the one the reader looks for.
inline constexpr TDescricaoCampo<Tr> kTransportadora[] = {
    {"xNomeTrans", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&Tr::xNomeTrans>(), ""},
    {"xCpfCnpjTrans", "#1", F::fcTexto, 1, 14, 1, {}, Membro<&Tr::xCpfCnpjTrans>(), ""},
    {"xInscEstTrans", "#1", F::fcTexto, 1, 15, 1, {}, Membro<&Tr::xInscEstTrans>(), ""},
    {"xPlacaTrans", "#1", F::fcTexto, 1, 7, 1, {}, Membro<&Tr::xPlacaTrans>(), ""},
    {"xEndTrans", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&Tr::xEndTrans>(), ""},
    {"cMunTrans", "#1", F::fcInteiro, 1, 7, 1, {}, Membro<&Tr::cMunTrans>(), ""},
    {"xMunTrans", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&Tr::xMunTrans>(), ""},
    {"xUfTrans", "#1", F::fcTexto, 1, 2, 1, {}, Membro<&Tr::xUFTrans>(), ""},
    {"cPaisTrans", "#1", F::fcInteiro, 1, 4, 1, {}, Membro<&Tr::cPaisTrans>(), ""},
    {"xPaisTrans", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&Tr::xPaisTrans>(), ""},
    {"vTipoFreteTrans", "#1", F::fcInteiro, 1, 1, 1, {},
     Escrito<Tr>([](const Tr& t) { return TVariant(vero::rtl::StrToInt(VozuNFSeXConversao::TipoFreteToStr(t.vTipoFreteTrans))); }),
     ""},
};

using D = TDespesaCollectionItem;
// The rows of a single expense, to be run once per item of the list; the reader takes each
// "despesas" element back as one item. The date keeps its type and is formatted by fcData, unlike
// the dates of kIdentificacao, which are turned into text by their own functions. All four fields
// are required.
inline constexpr TDescricaoCampo<D> kDespesa[] = {
    {"nItemDesp", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&D::nItemDesp>(), ""},
    {"xDesp", "#1", F::fcTexto, 1, 100, 1, {}, Membro<&D::xDesp>(), ""},
    {"dDesp", "#1", F::fcData, 1, 15, 1, {}, Data<&D::dDesp>(), ""},
    {"vDesp", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&D::vDesp>(), ""},
};

}  // namespace vero::documents::nfse::infisc
