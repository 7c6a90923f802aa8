/*
 * Describes in constant tables where each value of a note sits in a text line, so that rows are
 * laid and read from data instead of code. An entry gives a name, a start counted from 1, a width,
 * a kind and either a fixed text or access to a value. For output, TFonteRps joins the note to
 * texts prepared beforehand, and the getters of kRps, kReforma and kDestinatario draw on it alone.
 * For the return file, kLinhaNota and kLinhaItem tie columns to string members of plain structs.
 * Starts are absolute, so widening a field means moving the later ones and the row's size
 * constant.
 */
#pragma once
// The ISSBarueri records as fixed-width rows: the RPS detail "2RPS  ", the
// withholding records "3xx", the tax-reform record "4" and the recipient
// record "5", and the places of the return file's note and item lines.
// Fields the system fills on the left are laid already filled, so every
// row is cut to its width and nothing shifts.

#include <cmath>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampoFixo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::issbarueri {

namespace conv = VozuNFSeXConversao;
namespace dfe = VozuDFeConversao;
using K = TTipoFixo;

// The note with what the writer works out beforehand: the description with
// the provider's line-break marker, the recipient's municipality name.
struct TFonteRps {
  // Held by reference: the note has to outlive the source built on it. The two texts are copies
  // owned by the source.
  const TNFSe& N;
  std::string Discriminacao;
  std::string NomeMunicipioDest;
};

// Wraps a getter for a value that is computed and not simply a member, leaving the second pointer
// null. The getters are lambdas without captures, which turn into plain function pointers; a
// lambda does not let G be deduced, so calls spell out So<FR>.
template <typename G>
constexpr TMembroCampo<G> So(TVariant (*valor)(const G&)) {
  return {valor, nullptr};
}

// Right-aligns a text by filling it with spaces on the left: "123" at width 5 becomes two spaces
// and "123". An empty text becomes a full width of spaces.
inline std::string Esquerda(std::string_view texto, int largura) {
  return vero::foundation::PadLeft(texto, largura, ' ');
}
// Same as Esquerda but with zeros, so "7" at width 3 gives "007" and an empty text gives "000".
inline std::string Zeros(std::string_view texto, int largura) {
  return vero::foundation::PadLeft(texto, largura, '0');
}
// Year, month and day without separators: 5 March 2024 gives "20240305". It makes no check for an
// unset date, so callers that can meet one test for zero first.
inline std::string Data8(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyymmdd", d); }
// Decides between "C" and "E" in the Situacao column and whether the five cancellation columns
// after it are filled, so the two cannot disagree.
inline bool Cancelado(const TFonteRps& f) { return f.N.StatusRps == TStatusRPS::srCancelado; }
// Country code 1 stands for Brazil in this field, and the columns for foreign places in kReforma
// stay blank for it.
inline bool PaisBrasil(const TFonteRps& f) { return f.N.Servico.CodigoPais == 1; }
// With no item or a single one the result is 1, whatever that item's own quantity. From two items
// on it is the first item's quantity with the fraction cut off, so 2.9 gives 2. The early return
// also keeps the index 0 access away from an empty list.
inline int Quantidade(const TNFSe& n) {
  if (n.Servico.ItemServico.Count() < 2) return 1;
  return static_cast<int>(std::trunc(n.Servico.ItemServico[0]->Quantidade));
}

using FR = TFonteRps;
using CF = TDescricaoCampo<TFonteRps>;

// ---- the RPS detail (1970 characters) ----
inline constexpr CF kRps[] = {
    CampoFixo<FR>("TipoRegistro", 1, 6, K::Texto, {}, "2RPS  "),
    CampoFixo<FR>("SerieRPS", 7, 4, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.IdentificacaoRps.Serie); })),
    CampoFixo<FR>("SerieNFe", 16, 3, K::Numero, {}, "000"),
    CampoFixo<FR>("NumeroRPS", 19, 7, K::Numero, So<FR>([](const FR& f) { return TVariant(f.N.IdentificacaoRps.Numero); })),
    CampoFixo<FR>("DataRPS", 26, 8, K::Texto, So<FR>([](const FR& f) { return TVariant(Data8(f.N.DataEmissaoRps)); })),
    // Whole days only: the system takes no time of day.
    CampoFixo<FR>("HoraRPS", 34, 6, K::Numero, {}, "000000"),
    CampoFixo<FR>("Situacao", 40, 1, K::Texto, So<FR>([](const FR& f) { return TVariant(Cancelado(f) ? "C" : "E"); })),
    CampoFixo<FR>("CodigoMotivoCancelamento", 41, 2, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(Cancelado(f) ? f.N.CodigoCancelamento : ""); })),
    CampoFixo<FR>("NumeroNFeCancelada", 43, 7, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(Cancelado(f) ? f.N.Numero : ""); })),
    CampoFixo<FR>("SerieNFeCancelada", 50, 5, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(Cancelado(f) ? f.N.SeriePrestacao : ""); })),
    CampoFixo<FR>("DataNFeCancelada", 55, 8, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(Cancelado(f) ? Data8(f.N.DataEmissao) : ""); })),
    CampoFixo<FR>("DescricaoCancelamento", 63, 180, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(Cancelado(f) ? f.N.MotivoCancelamento : ""); })),
    CampoFixo<FR>("CodigoServico", 243, 9, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(f.N.Servico.CodigoTributacaoMunicipio); })),
    CampoFixo<FR>("LocalPrestacao", 252, 1, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(conv::LocalPrestacaoToStr(f.N.Servico.LocalPrestacao)); })),
    CampoFixo<FR>("ViaPublica", 253, 1, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(f.N.Servico.PrestadoEmViasPublicas ? "1" : "2"); })),
    CampoFixo<FR>("LogradouroServico", 254, 75, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Servico.Endereco.Endereco); })),
    CampoFixo<FR>("NumeroServico", 329, 9, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Servico.Endereco.Numero); })),
    CampoFixo<FR>("ComplementoServico", 338, 30, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(f.N.Servico.Endereco.Complemento); })),
    CampoFixo<FR>("BairroServico", 368, 40, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Servico.Endereco.Bairro); })),
    CampoFixo<FR>("CidadeServico", 408, 40, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Servico.Endereco.xMunicipio); })),
    CampoFixo<FR>("UFServico", 448, 2, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Servico.Endereco.UF); })),
    CampoFixo<FR>("CEPServico", 450, 8, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Servico.Endereco.CEP); })),
    CampoFixo<FR>("Quantidade", 458, 6, K::Numero, So<FR>([](const FR& f) { return TVariant(Quantidade(f.N)); })),
    CampoFixo<FR>("ValorServico", 464, 15, K::Centavos,
                  So<FR>([](const FR& f) { return TVariant(f.N.Servico.Valores.ValorServicos); })),
    CampoFixo<FR>("ValorTotalRetencoes", 484, 15, K::Centavos, So<FR>([](const FR& f) {
                    // Adds up the four federal withholdings; ISS is not part of the sum. With IR
                    // 15.00, PIS 6.50, COFINS 30.00 and CSLL 10.00 the column receives 61.50.
                    const TValores& v = f.N.Servico.Valores;
                    return TVariant(v.ValorIr + v.ValorPis + v.ValorCofins + v.ValorCsll);
                  })),
    CampoFixo<FR>("TomadorEstrangeiro", 499, 1, K::Texto, So<FR>([](const FR& f) {
                    // Judged by the length of the document number alone: 11 characters or more
                    // give "2", anything shorter, an empty number included, gives "1".
                    return TVariant(f.N.Tomador.IdentificacaoTomador.CNPJCPF.size() >= 11 ? "2" : "1");
                  })),
    CampoFixo<FR>("PaisTomador", 500, 3, K::Texto, So<FR>([](const FR& f) {
                    // A code of zero or less counts as not informed and leaves the column without
                    // a value; a positive one is filled to three digits, so 76 becomes "076".
                    const int p = f.N.Tomador.Endereco.CodigoPais;
                    return TVariant(p > 0 ? vero::foundation::PadLeft(std::to_string(p), 3, '0') : std::string());
                  })),
    CampoFixo<FR>("ServicoExportado", 503, 1, K::Texto, {}, "2"),
    CampoFixo<FR>("IndicadorCPFCNPJ", 504, 1, K::Texto, So<FR>([](const FR& f) {
                    // The limit differs from the one in TomadorEstrangeiro: here exactly 11
                    // characters, the length of a CPF, still give "1", and the 14 of a CNPJ give
                    // "2".
                    return TVariant(f.N.Tomador.IdentificacaoTomador.CNPJCPF.size() > 11 ? "2" : "1");
                  })),
    CampoFixo<FR>("CPFCNPJTomador", 505, 14, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(Esquerda(f.N.Tomador.IdentificacaoTomador.CNPJCPF, 14)); })),
    CampoFixo<FR>("RazaoSocialTomador", 519, 60, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.RazaoSocial); })),
    CampoFixo<FR>("LogradouroTomador", 579, 75, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.Endereco); })),
    CampoFixo<FR>("NumeroTomador", 654, 9, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.Numero); })),
    CampoFixo<FR>("ComplementoTomador", 663, 30, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.Complemento); })),
    CampoFixo<FR>("BairroTomador", 693, 40, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.Bairro); })),
    CampoFixo<FR>("CidadeTomador", 733, 40, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.xMunicipio); })),
    CampoFixo<FR>("UFTomador", 773, 2, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.UF); })),
    CampoFixo<FR>("CEPTomador", 775, 8, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.CEP); })),
    CampoFixo<FR>("EmailTomador", 783, 152, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Contato.Email); })),
    CampoFixo<FR>("Discriminacao", 971, 1000, K::Texto, So<FR>([](const FR& f) { return TVariant(f.Discriminacao); })),
};
// Equals the end of the last column: Discriminacao starts at 971 and is 1000 wide, so 971 + 1000 -
// 1 = 1970. Positions 11 to 15, 479 to 483 and 935 to 970 have no entry in the table; the starts
// after them already count these gaps.
inline constexpr size_t kTamanhoRps = 1970;

// ---- the tax-reform record (531 characters) ----
inline constexpr CF kReforma[] = {
    CampoFixo<FR>("TipoRegistro", 1, 1, K::Texto, {}, "4"),
    CampoFixo<FR>("OptanteSN", 2, 1, K::Texto, So<FR>([](const FR& f) { return TVariant(conv::OptanteSNToStr(f.N.OptanteSN)); })),
    CampoFixo<FR>("RegimeApuracaoSN", 3, 1, K::Texto, So<FR>([](const FR& f) {
                    // The assessment regime is given for osnOptanteMEEPP alone; for the other
                    // options the column stays empty even if the note has a value.
                    return TVariant(f.N.OptanteSN == TOptanteSN::osnOptanteMEEPP
                                        ? conv::RegimeApuracaoSNToStr(f.N.RegimeApuracaoSN)
                                        : std::string());
                  })),
    CampoFixo<FR>("PaisServico", 4, 3, K::Texto, So<FR>([](const FR& f) {
                    // Filled for a service abroad, with the code brought to three digits: 249
                    // stays "249" and 23 becomes "023".
                    return TVariant(PaisBrasil(f) ? std::string()
                                                  : vero::foundation::PadLeft(std::to_string(f.N.Servico.CodigoPais), 3, '0'));
                  })),
    CampoFixo<FR>("MunicipioServico", 7, 7, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Servico.CodigoMunicipio); })),
    CampoFixo<FR>("MunicipioTomador", 14, 7, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(f.N.Tomador.Endereco.CodigoMunicipio); })),
    CampoFixo<FR>("NIFTomador", 21, 40, K::Texto, So<FR>([](const FR& f) { return TVariant(f.N.Tomador.IdentificacaoTomador.NIF); })),
    CampoFixo<FR>("CodigoNBS", 61, 9, K::Numero, So<FR>([](const FR& f) { return TVariant(f.N.Servico.CodigoNBS); })),
    CampoFixo<FR>("CEPTomadorExterior", 70, 11, K::Texto, So<FR>([](const FR& f) {
                    // Postal codes abroad vary in length, so the text is right-aligned to the
                    // whole column: "75001" gets six spaces before it.
                    return TVariant(PaisBrasil(f) ? std::string() : Esquerda(f.N.Tomador.Endereco.CEP, 11));
                  })),
    CampoFixo<FR>("CidadeTomadorExterior", 81, 60, K::Texto, So<FR>([](const FR& f) {
                    return TVariant(PaisBrasil(f) ? std::string() : Esquerda(f.N.Tomador.Endereco.xMunicipio, 60));
                  })),
    CampoFixo<FR>("VinculoPrestador", 141, 1, K::Texto, So<FR>([](const FR& f) {
                    // The provider's link goes with a foreign tax number: without a NIF the column
                    // is empty, whatever vincPrest holds.
                    return TVariant(f.N.Tomador.IdentificacaoTomador.NIF.empty()
                                        ? std::string()
                                        : conv::vincPrestToStr(f.N.Servico.ComExterior.vincPrest));
                  })),
    CampoFixo<FR>("CEPServicoExterior", 172, 11, K::Texto, So<FR>([](const FR& f) {
                    // The service's counterpart of the taker's foreign postal code, with the same
                    // alignment. It starts at 172 because positions 142 to 171 have no entry.
                    return TVariant(PaisBrasil(f) ? std::string() : Esquerda(f.N.Servico.Endereco.CEP, 11));
                  })),
    CampoFixo<FR>("CidadeServicoExterior", 183, 60, K::Texto, So<FR>([](const FR& f) {
                    return TVariant(PaisBrasil(f) ? std::string() : Esquerda(f.N.Servico.Endereco.xMunicipio, 60));
                  })),
    CampoFixo<FR>("NomeEvento", 243, 255, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(Esquerda(f.N.Servico.Evento.xNome, 255)); })),
    CampoFixo<FR>("InicioEvento", 498, 8, K::Texto, So<FR>([](const FR& f) {
                    // A zero date means the event has no start; without this test Data8 would
                    // print a date for it.
                    const auto d = f.N.Servico.Evento.dtIni;
                    return TVariant(d != 0 ? Data8(d) : std::string());
                  })),
    CampoFixo<FR>("FimEvento", 506, 8, K::Texto, So<FR>([](const FR& f) {
                    // Tested separately from the start, so an event may carry one date and leave
                    // the other blank.
                    const auto d = f.N.Servico.Evento.dtFim;
                    return TVariant(d != 0 ? Data8(d) : std::string());
                  })),
    CampoFixo<FR>("IndicadorOperacao", 515, 6, K::Numero, So<FR>([](const FR& f) { return TVariant(f.N.IBSCBS.cIndOp); })),
    CampoFixo<FR>("ClassificacaoTributaria", 521, 6, K::Numero,
                  So<FR>([](const FR& f) { return TVariant(f.N.IBSCBS.valores.trib.gIBSCBS.cClassTrib); })),
    CampoFixo<FR>("CSTIBSCBS", 527, 3, K::Texto, So<FR>([](const FR& f) {
                    // cstNenhum means no CST was chosen and leaves the three positions empty.
                    const auto cst = f.N.IBSCBS.valores.trib.gIBSCBS.CST;
                    return TVariant(cst != dfe::TCSTIBSCBS::cstNenhum ? dfe::CSTIBSCBSToStr(cst) : std::string());
                  })),
    CampoFixo<FR>("FinalidadeConsumo", 530, 1, K::Texto, So<FR>([](const FR& f) { return TVariant(conv::indFinalToStr(f.N.IBSCBS.indFinal)); })),
    CampoFixo<FR>("IndicadorDestinatario", 531, 1, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(conv::indDestToStr(f.N.IBSCBS.indDest)); })),
};
// The last column is one character at 531, which sets the size. Position 514, between the event's
// end date and the operation indicator, has no entry and still counts.
inline constexpr size_t kTamanhoReforma = 531;

// ---- the recipient record (697 characters) ----
inline bool DestinatarioProprio(const FR& f) {
  // The single test shared by the columns built with the macro below, so that they are filled or
  // blank together.
  return f.N.IBSCBS.indDest == conv::TindDest::idTomadorAdquirenteDestinatarioIguais;
}
// A recipient field: blank unless the recipient is named in the record
// (numbers too, so they come filled with their zeros as texts).
#define VERO_ISSBARUERI_DEST(expr) \
  So<FR>([](const FR& f) { return DestinatarioProprio(f) ? TVariant(expr) : TVariant(std::string()); })
// Position 1 to 5 and 214 to 218 are written for every recipient record; from 219 on the columns
// use the macro. Positions 6 to 213 have no entry. Both branches of the macro give a TVariant, as
// the conditional needs one type, and an expression passed to it must keep its commas inside
// parentheses, or the preprocessor would split it into two arguments.
inline constexpr CF kDestinatario[] = {
    CampoFixo<FR>("TipoRegistro", 1, 1, K::Texto, {}, "5"),
    CampoFixo<FR>("CreditoPresumido", 2, 2, K::Texto, So<FR>([](const FR& f) {
                    // Filled on the left with spaces to two characters, so a code of one digit
                    // lands in position 3 and an empty code gives two spaces.
                    return TVariant(Esquerda(dfe::cCredPresToStr(f.N.IBSCBS.valores.trib.gIBSCBS.cCredPres), 2));
                  })),
    CampoFixo<FR>("TipoEnteGov", 4, 1, K::Numero, So<FR>([](const FR& f) { return TVariant(dfe::tpEnteGovToStr(f.N.IBSCBS.tpEnteGov)); })),
    CampoFixo<FR>("TipoOperacaoGov", 5, 1, K::Texto,
                  So<FR>([](const FR& f) { return TVariant(conv::tpOperGovNFSeToStr(f.N.IBSCBS.tpOper)); })),
    CampoFixo<FR>("Reservado", 214, 3, K::Numero, {}, "000"),
    CampoFixo<FR>("Reservado2", 217, 1, K::Numero, {}, "0"),
    CampoFixo<FR>("Reservado3", 218, 1, K::Texto, {}, "2"),
    CampoFixo<FR>("CPFCNPJDestinatario", 219, 14, K::Texto, VERO_ISSBARUERI_DEST(Zeros(f.N.IBSCBS.dest.CNPJCPF, 14))),
    CampoFixo<FR>("NomeDestinatario", 233, 60, K::Texto, VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.RazaoSocial, 60))),
    CampoFixo<FR>("LogradouroDestinatario", 293, 75, K::Texto,
                  VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.Endereco.Logradouro, 75))),
    CampoFixo<FR>("NumeroDestinatario", 368, 9, K::Texto, VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.Endereco.Numero, 9))),
    CampoFixo<FR>("ComplementoDestinatario", 377, 30, K::Texto,
                  VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.Endereco.Complemento, 30))),
    CampoFixo<FR>("BairroDestinatario", 407, 40, K::Texto, VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.Endereco.Bairro, 40))),
    CampoFixo<FR>("CidadeDestinatario", 447, 40, K::Texto, VERO_ISSBARUERI_DEST(Esquerda(f.NomeMunicipioDest, 40))),
    CampoFixo<FR>("MunicipioDestinatario", 487, 7, K::Texto,
                  VERO_ISSBARUERI_DEST(std::to_string(f.N.IBSCBS.dest.Endereco.endNac.CodigoMunicipio))),
    CampoFixo<FR>("UFDestinatario", 494, 2, K::Texto, VERO_ISSBARUERI_DEST(f.N.IBSCBS.dest.Endereco.UF)),
    CampoFixo<FR>("PaisDestinatario", 496, 3, K::Texto,
                  VERO_ISSBARUERI_DEST(Zeros(std::to_string(conv::CodigoPaisToISONumerico(f.N.IBSCBS.dest.Endereco.endExt.CodigoPais)), 3))),
    CampoFixo<FR>("CEPDestinatario", 499, 8, K::Texto, VERO_ISSBARUERI_DEST(f.N.IBSCBS.dest.Endereco.endNac.CEP)),
    CampoFixo<FR>("EmailDestinatario", 507, 80, K::Texto, VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.Email, 80))),
    CampoFixo<FR>("NIFDestinatario", 587, 40, K::Texto, VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.NIF, 40))),
    CampoFixo<FR>("CEPExteriorDestinatario", 627, 11, K::Texto,
                  VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.Endereco.endExt.cEndPost, 11))),
    CampoFixo<FR>("CidadeExteriorDestinatario", 638, 60, K::Texto,
                  VERO_ISSBARUERI_DEST(Esquerda(f.N.IBSCBS.dest.Endereco.endExt.xCidade, 60))),
};
#undef VERO_ISSBARUERI_DEST
// The foreign city starts at 638 and is 60 wide: 638 + 60 - 1 = 697.
inline constexpr size_t kTamanhoDestinatario = 697;

// ---- the return file ----

// A note line "2" as texts; the reader converts them.
struct TLinhaNota {
  // All members are strings so that the table can treat them alike and blank columns need no
  // special case while the line is being split. Some names differ from the column labels:
  // NumeroEndereco, for example, belongs to "NumeroTomador".
  std::string Numero, Data, Hora, CodigoVerificacao, SerieRps, NumeroRps, Tributacao, IssRetido, Situacao,
      DataCancelamento, CpfCnpj, RazaoSocial, Logradouro, NumeroEndereco, Complemento, Bairro, Cidade, UF, CEP,
      Pais, Email, Discriminacao;
};
using LN = TLinhaNota;
// Uses Membro, which names a struct member, where the output tables use computed getters. Widths
// do not follow kRps: the RPS number has 10 positions here against 7 there, the taker's name 100
// against 60, and the complement 20 against 30, so the two layouts cannot share entries. Positions
// 1 to 6 and 76 to 93 have no entry. The date takes 13 to 20 and the time 21 to 26, and the
// description ends at 1628.
inline constexpr TDescricaoCampo<LN> kLinhaNota[] = {
    CampoFixo("NumeroNFe", 7, 6, K::Texto, Membro<&LN::Numero>()),
    CampoFixo("DataNFe", 13, 8, K::Texto, Membro<&LN::Data>()),
    CampoFixo("HoraNFe", 21, 6, K::Texto, Membro<&LN::Hora>()),
    CampoFixo("CodigoAutenticidade", 27, 24, K::Texto, Membro<&LN::CodigoVerificacao>()),
    CampoFixo("SerieRPS", 51, 4, K::Texto, Membro<&LN::SerieRps>()),
    CampoFixo("NumeroRPS", 55, 10, K::Texto, Membro<&LN::NumeroRps>()),
    CampoFixo("Tributacao", 65, 1, K::Texto, Membro<&LN::Tributacao>()),
    CampoFixo("IssRetido", 66, 1, K::Texto, Membro<&LN::IssRetido>()),
    CampoFixo("Situacao", 67, 1, K::Texto, Membro<&LN::Situacao>()),
    CampoFixo("DataCancelamento", 68, 8, K::Texto, Membro<&LN::DataCancelamento>()),
    CampoFixo("CPFCNPJTomador", 94, 14, K::Texto, Membro<&LN::CpfCnpj>()),
    CampoFixo("RazaoSocialTomador", 108, 100, K::Texto, Membro<&LN::RazaoSocial>()),
    CampoFixo("LogradouroTomador", 208, 100, K::Texto, Membro<&LN::Logradouro>()),
    CampoFixo("NumeroTomador", 308, 9, K::Texto, Membro<&LN::NumeroEndereco>()),
    CampoFixo("ComplementoTomador", 317, 20, K::Texto, Membro<&LN::Complemento>()),
    CampoFixo("BairroTomador", 337, 40, K::Texto, Membro<&LN::Bairro>()),
    CampoFixo("CidadeTomador", 377, 40, K::Texto, Membro<&LN::Cidade>()),
    CampoFixo("UFTomador", 417, 2, K::Texto, Membro<&LN::UF>()),
    CampoFixo("CEPTomador", 419, 8, K::Texto, Membro<&LN::CEP>()),
    CampoFixo("PaisTomador", 427, 50, K::Texto, Membro<&LN::Pais>()),
    CampoFixo("EmailTomador", 477, 152, K::Texto, Membro<&LN::Email>()),
    CampoFixo("Discriminacao", 629, 1000, K::Texto, Membro<&LN::Discriminacao>()),
};

// An item line "3" as texts.
struct TLinhaItem {
  // One item of the note above it, still unconverted: amounts and rate are the bare characters of
  // their columns, and their scale is left to whoever converts them.
  std::string Quantidade, Descricao, CodServico, ValorUnitario, Aliquota;
};
using LI = TLinhaItem;
// The columns join without gaps from 2 to 95, after the record type in position 1. The quantity
// takes 2 to 7, the description 8 to 67, the service code 68 to 76, the unit value 77 to 91 and
// the rate 92 to 95, so a change to one width shifts all the starts behind it.
inline constexpr TDescricaoCampo<LI> kLinhaItem[] = {
    CampoFixo("Quantidade", 2, 6, K::Texto, Membro<&LI::Quantidade>()),
    CampoFixo("Descricao", 8, 60, K::Texto, Membro<&LI::Descricao>()),
    CampoFixo("CodigoServico", 68, 9, K::Texto, Membro<&LI::CodServico>()),
    CampoFixo("ValorUnitario", 77, 15, K::Texto, Membro<&LI::ValorUnitario>()),
    CampoFixo("Aliquota", 92, 4, K::Texto, Membro<&LI::Aliquota>()),
};

}  // namespace vero::documents::nfse::issbarueri
