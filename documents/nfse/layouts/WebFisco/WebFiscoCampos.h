#pragma once
// The WebFisco tables: the fields of the "EnvNfe" request in its two forms,
// as rows in document order (every field required, typed "xsd:string"),
// and the fields the reader takes back from our own request. A row whose
// value comes out empty is written as an empty text whatever its format:
// the system wants a bare element where there is nothing to say.

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfse::webfisco {

namespace conv = VozuNFSeXConversao;
namespace fnd = vero::foundation;
using F = TFormatoCampo;

// ---- values ----

// "dd/mm/yyyy" with "/" always: the request's own form, not the locale's.
inline std::string Data(vero::rtl::TDateTime d) {
  int ano = 0, mes = 0, dia = 0;
  vero::rtl::DecodeDate(d, ano, mes, dia);
  char t[16];
  std::snprintf(t, sizeof t, "%02d/%02d/%04d", dia, mes, ano);
  return t;
}
inline std::string DataPositiva(vero::rtl::TDateTime d) { return d > 0 ? Data(d) : std::string(); }

inline std::string Zeros(long v, int casas) {
  char t[24];
  std::snprintf(t, sizeof t, "%0*ld", casas, v);
  return t;
}

inline std::string Pais(const std::string& s) { return vero::rtl::UpperCase(vero::rtl::Trim(s)); }

// Empty unless above zero.
inline TVariant Positivo(double v) { return v > 0 ? TVariant(v) : TVariant(); }

// What a row of the request sees: the note, the writer's credentials and
// the values several rows share, worked out once per request.
struct TPedido {
  const TNFSe& Nota;
  const TNFSeWClass& Escritor;
  bool Versao101 = false;
  std::string Local{};   // "BR", "EXTERIOR" or "NAOINFORMADO"
  std::string NifInf{};
  bool Optante = false;
  std::string PaisTomador{};
  std::string Cst{};
  bool Br() const { return Local == "BR"; }
  bool Exterior() const { return Local == "EXTERIOR"; }
  // PIS and COFINS are written only under a CST of their own.
  bool ComPis() const { return Cst != "00"; }
  const TDadosTomador& Tomador() const { return Nota.Tomador; }
  const TValores& Valores() const { return Nota.Servico.Valores; }
  double Liquido() const {
    const TValores& v = Valores();
    return v.ValorServicos - v.DescontoIncondicionado - v.DescontoCondicionado - v.OutrosDescontos - v.ValorIssRetido;
  }
  const TItemServicoCollectionItem* Item(int k) const {
    return k < Nota.Servico.ItemServico.Count() ? Nota.Servico.ItemServico.Items(k) : nullptr;
  }
  const TParcelasCollectionItem* Parcela(int k) const {
    const TParcelasCollection& p = Nota.CondicaoPagamento.Parcelas;
    return k <= p.Count() ? p.Items(k - 1) : nullptr;
  }
};
using PD = TPedido;

inline TPedido Derivar(const TNFSe& n, const TNFSeWClass& w, bool versao101) {
  TPedido p{n, w, versao101};
  p.PaisTomador = Pais(n.Tomador.Endereco.xPais);
  if (p.PaisTomador.empty())
    p.Local = "NAOINFORMADO";
  else if (p.PaisTomador == "BR" || p.PaisTomador == "BRASIL" || p.PaisTomador == "BRAZIL")
    p.Local = "BR";
  else
    p.Local = "EXTERIOR";
  if (p.Exterior()) p.NifInf = vero::rtl::Trim(n.Tomador.IdentificacaoTomador.NIF).empty() ? "0" : "1";
  p.Optante = n.OptanteSimplesNacional == TnfseSimNao::snSim;
  const std::string cst = vero::rtl::Trim(conv::CSTPisToStr(n.Servico.Valores.CSTPis));
  p.Cst = cst.empty() ? std::string("00") : cst;
  return p;
}

// ---- rows ----

constexpr TDescricaoCampo<PD> Campo(std::string_view tag, F formato, int16_t min, int16_t max, TValorDe<PD> valor) {
  TDescricaoCampo<PD> c;
  c.Tag = tag;
  c.ID = "#";
  c.Formato = formato;
  c.Min = min;
  c.Max = max;
  c.Ocorrencias = 1;
  c.Membro = Escrito<PD>(valor);
  return c;
}
constexpr TDescricaoCampo<PD> Texto(std::string_view tag, int16_t min, int16_t max, TValorDe<PD> valor) {
  return Campo(tag, F::fcTexto, min, max, valor);
}
constexpr TDescricaoCampo<PD> Decimal(std::string_view tag, int16_t min, int16_t max, TValorDe<PD> valor) {
  return Campo(tag, F::fcDecimal2, min, max, valor);
}
inline TVariant SemValor(const PD&) { return std::string(); }
inline TVariant ValorZero(const PD&) { return 0.0; }
// A slot the system keeps and we never fill.
constexpr TDescricaoCampo<PD> Vazio(std::string_view tag, int16_t min, int16_t max) {
  return Texto(tag, min, max, SemValor);
}
constexpr TDescricaoCampo<PD> Zero(std::string_view tag, int16_t min, int16_t max) {
  return Decimal(tag, min, max, ValorZero);
}

template <int K>
TVariant ParcelaNumero(const PD& p) {
  const TParcelasCollectionItem* x = p.Parcela(K);
  return x ? x->Parcela : std::string();
}
template <int K>
TVariant ParcelaData(const PD& p) {
  const TParcelasCollectionItem* x = p.Parcela(K);
  return x ? DataPositiva(x->DataVencimento) : std::string();
}
template <int K>
TVariant ParcelaValor(const PD& p) {
  const TParcelasCollectionItem* x = p.Parcela(K);
  return x ? Positivo(x->Valor) : TVariant();
}
template <int K>
TVariant ItemCodigo(const PD& p) {
  return p.Item(K) ? p.Item(K)->ItemListaServico : std::string();
}
template <int K>
TVariant ItemAliquota(const PD& p) {
  return p.Item(K) ? p.Item(K)->Aliquota : 0.0;
}
template <int K>
TVariant ItemUnitario(const PD& p) {
  return p.Item(K) ? p.Item(K)->ValorUnitario : 0.0;
}
// PIS and COFINS fields, bare without their CST.
template <TVariant (*V)(const PD&)>
TVariant SoComPis(const PD& p) {
  return p.ComPis() ? V(p) : TVariant();
}

inline constexpr TDescricaoCampo<PD> kCredenciais[] = {
    Texto("usuario", 1, 6, [](const PD& p) -> TVariant { return p.Escritor.WSUser; }),
    Texto("pass", 1, 6, [](const PD& p) -> TVariant { return p.Escritor.WSSenha; }),
};

inline constexpr TDescricaoCampo<PD> kCabecalho[] = {
    Texto("prf", 1, 18,
          [](const PD& p) -> TVariant {
            return p.Escritor.Ambiente != VozuDFeConversao::TVozuTipoAmbiente::taProducao
                       ? std::string("00.000.000/0000-00")
                       : fnd::FormatarCNPJ(p.Escritor.CNPJPrefeitura);
          }),
    Texto("usr", 1, 18,
          [](const PD& p) -> TVariant {
            return fnd::FormatarCNPJouCPF(p.Nota.Prestador.IdentificacaoPrestador.CNPJCPF);
          }),
    Texto("ctr", 1, 8, [](const PD& p) -> TVariant { return p.Nota.IdentificacaoRps.Numero; }),
};

inline constexpr TDescricaoCampo<PD> kLocalizacao[] = {
    Texto("dataemissao", 1, 10, [](const PD& p) -> TVariant { return Data(p.Nota.DataEmissao); }),
    Texto("localestab", 2, 12, [](const PD& p) -> TVariant { return p.Local; }),
    Texto("nifinf", 1, 1, [](const PD& p) -> TVariant { return p.Exterior() ? p.NifInf : std::string(); }),
    Texto("nifmotivo", 1, 1,
          [](const PD& p) -> TVariant {
            return p.Exterior() && p.NifInf == "0" ? conv::NaoNIFToStr(p.Tomador().IdentificacaoTomador.cNaoNIF)
                                                   : std::string();
          }),
};

inline constexpr TDescricaoCampo<PD> kTomadorNome[] = {
    Texto("cnpjcpfnif", 9, 18,
          [](const PD& p) -> TVariant {
            const TIdentificacao& t = p.Tomador().IdentificacaoTomador;
            if (p.Br()) return fnd::FormatarCNPJouCPF(t.CNPJCPF);
            if (p.Exterior() && p.NifInf == "1") return vero::rtl::Trim(t.NIF);
            return std::string();
          }),
    Texto("cnpjcpfnifnome", 1, 60, [](const PD& p) -> TVariant { return p.Tomador().RazaoSocial; }),
};

inline constexpr TDescricaoCampo<PD> kIe =
    Texto("ie", 1, 20, [](const PD& p) -> TVariant { return p.Tomador().IdentificacaoTomador.InscricaoEstadual; });
inline constexpr TDescricaoCampo<PD> kIm =
    Texto("im", 1, 15, [](const PD& p) -> TVariant { return p.Tomador().IdentificacaoTomador.InscricaoMunicipal; });

inline constexpr TDescricaoCampo<PD> kRua[] = {
    Texto("lgr", 1, 60, [](const PD& p) -> TVariant { return p.Tomador().Endereco.Endereco; }),
    Texto("num", 1, 6, [](const PD& p) -> TVariant { return p.Tomador().Endereco.Numero; }),
    Texto("cpl", 1, 20, [](const PD& p) -> TVariant { return p.Tomador().Endereco.Complemento; }),
    Texto("bai", 1, 40, [](const PD& p) -> TVariant { return p.Tomador().Endereco.Bairro; }),
};

inline constexpr TDescricaoCampo<PD> kCep =
    Texto("cep", 1, 8, [](const PD& p) -> TVariant { return fnd::OnlyNumber(p.Tomador().Endereco.CEP); });
inline constexpr TDescricaoCampo<PD> kEst =
    Texto("est", 1, 2, [](const PD& p) -> TVariant { return p.Br() ? p.Tomador().Endereco.UF : std::string(); });
inline constexpr TDescricaoCampo<PD> kMail =
    Texto("mail", 1, 50, [](const PD& p) -> TVariant { return p.Tomador().Contato.Email; });

inline constexpr TDescricaoCampo<PD> kExterior[] = {
    Texto("pais", 1, 2,
          [](const PD& p) -> TVariant {
            return p.Exterior() && p.PaisTomador.size() == 2 ? p.PaisTomador : std::string();
          }),
    Texto("epr", 1, 60, [](const PD& p) -> TVariant { return p.Exterior() ? p.Tomador().Endereco.UF : std::string(); }),
};

inline constexpr TDescricaoCampo<PD> kTributosServico[] = {
    Texto("codnbs", 1, 9, [](const PD& p) -> TVariant { return p.Nota.Servico.CodigoNBS; }),
    Texto("clatribscbs", 1, 6, [](const PD& p) -> TVariant { return p.Nota.Servico.cClassTrib; }),
    Texto("sittribpiscofins", 2, 2, [](const PD& p) -> TVariant { return p.Cst; }),
    Texto("tipretpiscofins", 1, 1,
          [](const PD& p) -> TVariant { return conv::tpRetPisCofinsToStr(p.Valores().tpRetPisCofins); }),
};

inline constexpr TDescricaoCampo<PD> kImpRet = Texto("impret", 1, 3, [](const PD& p) -> TVariant {
  return std::string(p.Valores().IssRetido == TnfseIssRetido::stRetencao ? "SIM" : "NAO");
});
// The first item without a guard: a request needs it.
inline constexpr TDescricaoCampo<PD> kTxt =
    Texto("txt", 1, 720, [](const PD& p) -> TVariant { return p.Nota.Servico.ItemServico.Items(0)->Descricao; });
inline constexpr TDescricaoCampo<PD> kPaisLoc = Texto("paisloc", 1, 2, [](const PD& p) -> TVariant {
  const std::string pais = Pais(p.Nota.Servico.xPais);
  return pais.size() == 2 ? pais : std::string("BR");
});

// The bases are the federal group's in 1.01, zero before.
inline TVariant BasePisCofins(const PD& p) { return p.Versao101 ? p.Valores().BaseCalculoPISCOFINS : 0.0; }
inline TVariant AliquotaPis(const PD& p) { return p.Valores().AliquotaPis; }
inline TVariant ValorPis(const PD& p) { return p.Valores().ValorPis; }
inline TVariant AliquotaCofins(const PD& p) { return p.Valores().AliquotaCofins; }
inline TVariant ValorCofins(const PD& p) { return p.Valores().ValorCofins; }
inline constexpr TDescricaoCampo<PD> kPisCofins[] = {
    Decimal("bpis", 1, 12, SoComPis<BasePisCofins>),       Decimal("apis", 1, 6, SoComPis<AliquotaPis>),
    Decimal("pis", 1, 12, SoComPis<ValorPis>),             Decimal("bcofins", 1, 12, SoComPis<BasePisCofins>),
    Decimal("acofins", 1, 6, SoComPis<AliquotaCofins>),    Decimal("cofins", 1, 12, SoComPis<ValorCofins>),
};

inline constexpr TDescricaoCampo<PD> kIrrf[] = {
    Decimal("airrf", 1, 6, [](const PD& p) { return Positivo(p.Valores().AliquotaIr); }),
    Decimal("irrf", 1, 12, [](const PD& p) { return Positivo(p.Valores().ValorIr); }),
};
inline constexpr TDescricaoCampo<PD> kCsll[] = {
    Decimal("acsll", 1, 6, [](const PD& p) { return Positivo(p.Valores().AliquotaCsll); }),
    Decimal("csll", 1, 12, [](const PD& p) { return Positivo(p.Valores().ValorCsll); }),
};
inline constexpr TDescricaoCampo<PD> kInss[] = {
    Decimal("ainss", 1, 6, [](const PD& p) { return Positivo(p.Valores().AliquotaInss); }),
    Decimal("inss", 1, 12, [](const PD& p) { return Positivo(p.Valores().ValorInss); }),
};

inline constexpr TDescricaoCampo<PD> kApuracao[] = {
    Decimal("iss", 1, 12, [](const PD& p) -> TVariant { return p.Valores().ValorIss; }),
    Decimal("issret", 1, 12,
            [](const PD& p) -> TVariant {
              return p.Versao101 ? Positivo(p.Valores().ValorIssRetido) : TVariant(p.Valores().ValorIssRetido);
            }),
    Decimal("issrec", 1, 12,
            [](const PD& p) -> TVariant { return p.Valores().ValorIss - p.Valores().ValorIssRetido; }),
    Decimal("liqpag", 1, 12, [](const PD& p) -> TVariant { return p.Liquido(); }),
};
inline constexpr TDescricaoCampo<PD> kValTrib =
    Decimal("valtrib", 1, 12, [](const PD& p) -> TVariant { return p.Valores().ValorServicos; });

inline constexpr TDescricaoCampo<PD> kSimples[] = {
    Texto("ssusr", 1, 3, [](const PD& p) -> TVariant { return std::string(p.Optante ? "SIM" : "NAO"); }),
    Texto("ssanexo", 1, 15, [](const PD& p) -> TVariant { return p.Optante ? p.Nota.Prestador.Anexo : std::string(); }),
    Texto("ssdtini", 1, 10,
          [](const PD& p) -> TVariant {
            return p.Optante ? Data(p.Nota.Prestador.DataInicioAtividade) : std::string();
          }),
};

inline constexpr TDescricaoCampo<PD> kPer2 =
    Decimal("per2", 1, 5, [](const PD& p) { return Positivo(p.Valores().AliquotaDeducoes); });
inline constexpr TDescricaoCampo<PD> kDescOutros =
    Decimal("descoutros", 1, 12, [](const PD& p) { return Positivo(p.Valores().OutrosDescontos); });

// The address block the works and the event share, under their own tags:
// CEP, city, State, street, number, complement, district.
template <const TEndereco& (*E)(const PD&)>
constexpr std::array<TDescricaoCampo<PD>, 7> Endereco(const std::string_view (&tags)[7]) {
  return {
      Texto(tags[0], 1, 8, [](const PD& p) -> TVariant { return fnd::OnlyNumber(E(p).CEP); }),
      Texto(tags[1], 1, 4, [](const PD& p) -> TVariant { return E(p).CodigoMunicipio; }),
      Texto(tags[2], 1, 60, [](const PD& p) -> TVariant { return E(p).UF; }),
      Texto(tags[3], 1, 60, [](const PD& p) -> TVariant { return E(p).Endereco; }),
      Texto(tags[4], 1, 6, [](const PD& p) -> TVariant { return E(p).Numero; }),
      Texto(tags[5], 1, 20, [](const PD& p) -> TVariant { return E(p).Complemento; }),
      Texto(tags[6], 1, 40, [](const PD& p) -> TVariant { return E(p).Bairro; }),
  };
}
inline const TEndereco& EnderecoObra(const PD& p) { return p.Nota.ConstrucaoCivil.Endereco; }
inline const TEndereco& EnderecoEvento(const PD& p) { return p.Nota.Servico.Evento.Endereco; }
inline constexpr std::string_view kTagsObra[7] = {
    "infobrascep",        "infobrasmunicipio", "infobrasufproviciaregiao", "infobraslogradouro",
    "infobrasnumero",     "infobrascomplemento", "infobrasbairro"};
inline constexpr std::string_view kTagsEvento[7] = {
    "infoatividadeeventocep",        "infoatividadeeventomunicipio",   "infoatividadeeventoufregiaoestado",
    "infoatividadeeventologradouro", "infoatividadeeventonumero",      "infoatividadeeventocomplemento",
    "infoatividadeeventobairro"};
inline constexpr auto kObraEndereco = Endereco<EnderecoObra>(kTagsObra);
inline constexpr auto kEventoEndereco = Endereco<EnderecoEvento>(kTagsEvento);

// Works and event: 1.01 leaves an option not above zero bare, and the
// works' CIB with it.
inline constexpr TDescricaoCampo<PD> kObra[] = {
    Campo("infobrasopcao", F::fcInteiro, 1, 1,
          [](const PD& p) -> TVariant {
            const int opcao = p.Nota.ConstrucaoCivil.ObrasOpcao;
            return p.Versao101 && opcao <= 0 ? TVariant() : TVariant(opcao);
          }),
    Texto("infobrascodobra", 1, 30, [](const PD& p) -> TVariant { return p.Nota.ConstrucaoCivil.CodigoObra; }),
    Texto("infobrasim", 1, 30, [](const PD& p) -> TVariant { return p.Nota.ConstrucaoCivil.inscImobFisc; }),
    Texto("ccib", 1, 8,
          [](const PD& p) -> TVariant {
            const TDadosConstrucaoCivil& o = p.Nota.ConstrucaoCivil;
            return p.Versao101 && o.ObrasOpcao <= 0 ? std::string() : Zeros(o.Cib, 8);
          }),
};

inline constexpr TDescricaoCampo<PD> kEvento[] = {
    Campo("infoatividadeeventoopcao", F::fcInteiro, 1, 1,
          [](const PD& p) -> TVariant {
            const int opcao = p.Nota.Servico.Evento.AtividadeEventoOpcao;
            return p.Versao101 && opcao <= 0 ? TVariant() : TVariant(opcao);
          }),
    Texto("infoatividadeeventodatainicial", 1, 10,
          [](const PD& p) -> TVariant { return DataPositiva(p.Nota.Servico.Evento.dtIni); }),
    Texto("infoatividadeeventodatafinal", 1, 10,
          [](const PD& p) -> TVariant { return DataPositiva(p.Nota.Servico.Evento.dtFim); }),
    Texto("infoatividadeeventodescricao", 1, 255, [](const PD& p) -> TVariant { return p.Nota.Servico.Evento.xNome; }),
    Texto("infoatividadeeventoidentificacao", 1, 30,
          [](const PD& p) -> TVariant { return p.Nota.Servico.Evento.idAtvEvt; }),
};

inline constexpr TDescricaoCampo<PD> kDocumentosExterior[] = {
    Texto("didsidadri", 1, 12, [](const PD& p) -> TVariant { return p.Nota.Servico.ComExterior.nDI; }),
    Texto("reaverb", 1, 12, [](const PD& p) -> TVariant { return p.Nota.Servico.ComExterior.nRE; }),
};

// ---- the first form ----

inline constexpr TDescricaoCampo<PD> kTomadorPrimeira[] = {
    Texto("cid", 1, 4, [](const PD& p) -> TVariant { return p.Br() ? p.Tomador().Endereco.xMunicipio : std::string(); }),
    kEst,
    kCep,
    Texto("fon", 1, 12, [](const PD& p) -> TVariant { return p.Tomador().Contato.Telefone; }),
    kMail,
};

inline constexpr TDescricaoCampo<PD> kParcelas[] = {
    Texto("f1n", 1, 15, ParcelaNumero<1>), Texto("f1d", 1, 10, ParcelaData<1>), Decimal("f1v", 1, 12, ParcelaValor<1>),
    Texto("f2n", 1, 15, ParcelaNumero<2>), Texto("f2d", 1, 10, ParcelaData<2>), Decimal("f2v", 1, 12, ParcelaValor<2>),
    Texto("f3n", 1, 15, ParcelaNumero<3>), Texto("f3d", 1, 10, ParcelaData<3>), Decimal("f3v", 1, 12, ParcelaValor<3>),
    Texto("f4n", 1, 15, ParcelaNumero<4>), Texto("f4d", 1, 10, ParcelaData<4>), Decimal("f4v", 1, 12, ParcelaValor<4>),
    Texto("f5n", 1, 15, ParcelaNumero<5>), Texto("f5d", 1, 10, ParcelaData<5>), Decimal("f5v", 1, 12, ParcelaValor<5>),
    Texto("f6n", 1, 15, ParcelaNumero<6>), Texto("f6d", 1, 10, ParcelaData<6>), Decimal("f6v", 1, 12, ParcelaValor<6>),
};

inline constexpr TDescricaoCampo<PD> kItens[] = {
    Texto("item1", 1, 5, ItemCodigo<0>),    Texto("item2", 1, 5, ItemCodigo<1>),    Texto("item3", 1, 5, ItemCodigo<2>),
    Decimal("aliq1", 1, 5, ItemAliquota<0>), Decimal("aliq2", 1, 5, ItemAliquota<1>), Decimal("aliq3", 1, 5, ItemAliquota<2>),
    Decimal("val1", 1, 12, ItemUnitario<0>), Decimal("val2", 1, 12, ItemUnitario<1>), Decimal("val3", 1, 12, ItemUnitario<2>),
};

inline constexpr TDescricaoCampo<PD> kServicoPrimeira[] = {
    Texto("loc", 1, 4,
          [](const PD& p) -> TVariant {
            const TDadosServico& s = p.Nota.Servico;
            return p.Nota.Prestador.Endereco.CodigoMunicipio == std::to_string(s.MunicipioIncidencia)
                       ? std::string("0000")
                       : s.CodigoMunicipio;
          }),
    kImpRet,
    kTxt,
    Decimal("impfederal", 1, 4, [](const PD& p) { return p.Optante ? TVariant() : TVariant(0.0); }),
    Decimal("impestadual", 1, 4, [](const PD& p) { return p.Optante ? TVariant() : TVariant(0.0); }),
    Decimal("impmunicipal", 1, 4, [](const PD& p) { return p.Optante ? TVariant() : TVariant(0.0); }),
    Decimal("val", 1, 12, [](const PD& p) -> TVariant { return p.Valores().ValorServicos; }),
    kValTrib,
};

inline constexpr TDescricaoCampo<PD> kDescontosPrimeira[] = {
    Decimal("desci", 1, 12, [](const PD& p) -> TVariant { return p.Valores().DescontoIncondicionado; }),
    Decimal("desco", 1, 12, [](const PD& p) -> TVariant { return p.Valores().DescontoCondicionado; }),
    Decimal("binss", 1, 12, [](const PD& p) { return Positivo(p.Liquido()); }),
    Decimal("birrf", 1, 12, [](const PD& p) { return Positivo(p.Liquido()); }),
    Decimal("bcsll", 1, 12, [](const PD& p) { return Positivo(p.Liquido()); }),
};

inline constexpr TDescricaoCampo<PD> kItensSimples[] = {
    Vazio("item4", 1, 5),  Vazio("item5", 1, 5),  Vazio("item6", 1, 5),  Vazio("item7", 1, 5),  Vazio("item8", 1, 5),
    Zero("aliq4", 1, 5),   Zero("aliq5", 1, 5),   Zero("aliq6", 1, 5),   Zero("aliq7", 1, 5),   Zero("aliq8", 1, 5),
    Zero("val4", 1, 5),    Zero("val5", 1, 5),    Zero("val6", 1, 5),    Zero("val7", 1, 5),    Zero("val8", 1, 5),
    // The optant's service goes in the first of eight slots.
    Texto("iteser1", 1, 5, [](const PD& p) -> TVariant { return p.Optante ? p.Nota.Servico.ItemListaServico : ""; }),
    Vazio("iteser2", 1, 5), Vazio("iteser3", 1, 5), Vazio("iteser4", 1, 5), Vazio("iteser5", 1, 5),
    Vazio("iteser6", 1, 5), Vazio("iteser7", 1, 5), Vazio("iteser8", 1, 5),
    Decimal("alqser1", 1, 5, [](const PD& p) -> TVariant { return p.Optante ? p.Valores().Aliquota : 0.0; }),
    Zero("alqser2", 1, 5), Zero("alqser3", 1, 5), Zero("alqser4", 1, 5), Zero("alqser5", 1, 5),
    Zero("alqser6", 1, 5), Zero("alqser7", 1, 5), Zero("alqser8", 1, 5),
    Decimal("valser1", 1, 12, [](const PD& p) -> TVariant { return p.Optante ? p.Valores().ValorServicos : 0.0; }),
    Zero("valser2", 1, 12), Zero("valser3", 1, 12), Zero("valser4", 1, 12), Zero("valser5", 1, 12),
    Zero("valser6", 1, 12), Zero("valser7", 1, 12), Zero("valser8", 1, 12),
    kPaisLoc,
    Decimal("ssrecbr", 1, 12, [](const PD& p) -> TVariant { return p.Optante ? p.Nota.Prestador.ValorReceitaBruta : 0.0; }),
};

inline constexpr TDescricaoCampo<PD> kComExteriorPrimeira[] = {
    Texto("infocomextmodoprest", 1, 1,
          [](const PD& p) -> TVariant { return std::to_string(static_cast<int>(p.Nota.Servico.ComExterior.mdPrestacao)); }),
    Texto("infocomextvinculo", 1, 1,
          [](const PD& p) -> TVariant { return std::to_string(static_cast<int>(p.Nota.Servico.ComExterior.vincPrest)); }),
    Texto("infocomextmoeda_codigo", 1, 3, [](const PD& p) -> TVariant { return Zeros(p.Nota.Servico.ComExterior.tpMoeda, 3); }),
    Decimal("infocomextvlrmoeda", 1, 12, [](const PD& p) -> TVariant { return p.Nota.Servico.ComExterior.vServMoeda; }),
    Texto("infocomextmecprest", 1, 2,
          [](const PD& p) -> TVariant { return Zeros(static_cast<int>(p.Nota.Servico.ComExterior.mecAFComexP), 2); }),
    Texto("infocomextmectomador", 1, 2,
          [](const PD& p) -> TVariant { return Zeros(static_cast<int>(p.Nota.Servico.ComExterior.mecAFComexT), 2); }),
    Texto("vincopemovtempbens", 1, 1,
          [](const PD& p) -> TVariant { return std::to_string(static_cast<int>(p.Nota.Servico.ComExterior.movTempBens)); }),
};

inline constexpr TDescricaoCampo<PD> kFimPrimeira[] = {
    Texto("compartdpsmdic", 1, 1, [](const PD& p) -> TVariant { return std::to_string(p.Nota.Servico.ComExterior.mdic); }),
    Vazio("itemsac1", 1, 60), Vazio("itemsaq1", 1, 60), Vazio("itemsav1", 1, 60), Vazio("itemsat1", 1, 60),
    Vazio("itemsac2", 1, 60), Vazio("itemsaq2", 1, 60), Vazio("itemsav2", 1, 60), Vazio("itemsat2", 1, 60),
    Vazio("itemsac3", 1, 60), Vazio("itemsaq3", 1, 60), Vazio("itemsav3", 1, 60), Vazio("itemsat3", 1, 60),
    Vazio("itemsac4", 1, 60), Vazio("itemsaq4", 1, 60), Vazio("itemsav4", 1, 60), Vazio("itemsat4", 1, 60),
    Vazio("itemsac5", 1, 60), Vazio("itemsaq5", 1, 60), Vazio("itemsav5", 1, 60), Vazio("itemsat5", 1, 60),
    Texto("sslimite", 1, 6, [](const PD&) -> TVariant { return "NAO"; }),
    kDescOutros,
    Vazio("f7n", 1, 15),  Vazio("f7d", 1, 10),  Vazio("f7v", 1, 12),
    Vazio("f8n", 1, 15),  Vazio("f8d", 1, 10),  Vazio("f8v", 1, 12),
    Vazio("f9n", 1, 15),  Vazio("f9d", 1, 10),  Vazio("f9v", 1, 12),
    Vazio("f10n", 1, 15), Vazio("f10d", 1, 10), Vazio("f10v", 1, 12),
    Vazio("f11n", 1, 15), Vazio("f11d", 1, 10), Vazio("f11v", 1, 12),
    Vazio("f12n", 1, 15), Vazio("f12d", 1, 10), Vazio("f12v", 1, 12),
};

inline constexpr TDescricaoCampo<PD> kIeIm[] = {kIe, kIm};
inline constexpr TDescricaoCampo<PD> kImIe[] = {kIm, kIe};
inline constexpr TDescricaoCampo<PD> kPercentuais[] = {Vazio("percded", 1, 6), kPer2};

// The taker's fields after the header, in the first form's order.
inline constexpr Tabela<PD> kPrimeira[] = {
    kTomadorNome, kIeIm,     kRua,          kTomadorPrimeira, kLocalizacao,  kExterior, kParcelas,
    kItens,       kTributosServico, kServicoPrimeira, kApuracao, kDescontosPrimeira, kIrrf, kCsll,
    kInss,        kPisCofins, kItensSimples, kSimples, kPercentuais, kObra, kObraEndereco, kEvento, kEventoEndereco,
    kComExteriorPrimeira, kDocumentosExterior, kFimPrimeira,
};

// ---- the 1.01 form ----

inline constexpr TDescricaoCampo<PD> kTomador101[] = {
    kCep,
    Texto("cid", 1, 4,
          [](const PD& p) -> TVariant { return p.Br() ? p.Tomador().Endereco.CodigoMunicipio : std::string(); }),
    kEst,
};

inline constexpr TDescricaoCampo<PD> kContato101[] = {
    Texto("fone", 1, 12, [](const PD& p) -> TVariant { return p.Tomador().Contato.Telefone; }),
    kMail,
    kPaisLoc,
    Texto("loc", 1, 4,
          [](const PD& p) -> TVariant {
            const std::string& loc = p.Nota.Servico.CodigoMunicipio;
            return vero::rtl::Trim(loc).empty() ? std::string("0000") : loc;
          }),
    kTxt,
    Decimal("impfederal", 1, 4,
            [](const PD& p) -> TVariant { return p.Optante ? 0.0 : p.Valores().totTrib.pTotTribFed; }),
    Decimal("impestadual", 1, 4,
            [](const PD& p) -> TVariant { return p.Optante ? 0.0 : p.Valores().totTrib.pTotTribEst; }),
    Decimal("impmunicipal", 1, 4,
            [](const PD& p) -> TVariant { return p.Optante ? 0.0 : p.Valores().totTrib.pTotTribMun; }),
    // Only the first item, without a guard as "txt".
    Texto("item1", 1, 5, [](const PD& p) -> TVariant { return p.Nota.Servico.ItemServico.Items(0)->ItemListaServico; }),
    Decimal("aliq1", 1, 5, [](const PD& p) -> TVariant { return p.Nota.Servico.ItemServico.Items(0)->Aliquota; }),
    kImpRet,
    Decimal("val1", 1, 12, [](const PD& p) -> TVariant { return p.Nota.Servico.ItemServico.Items(0)->ValorUnitario; }),
};

inline constexpr TDescricaoCampo<PD> kBirrf101[] = {
    Decimal("birrf", 1, 12, [](const PD& p) { return Positivo(p.Valores().tribFed.vBCPIRRF); }),
};
inline constexpr TDescricaoCampo<PD> kBcsll101[] = {
    Decimal("bcsll", 1, 12, [](const PD& p) { return Positivo(p.Valores().tribFed.vBCCSLL); }),
};
inline constexpr TDescricaoCampo<PD> kBinss101[] = {
    Decimal("binss", 1, 12, [](const PD& p) { return Positivo(p.Valores().tribFed.vBCPCP); }),
};

inline constexpr TDescricaoCampo<PD> kDescontos101[] = {
    Decimal("desci", 1, 12, [](const PD& p) { return Positivo(p.Valores().DescontoIncondicionado); }),
    Decimal("desco", 1, 12, [](const PD& p) { return Positivo(p.Valores().DescontoCondicionado); }),
    kDescOutros,
    Vazio("per", 1, 6),
    kPer2,
    kValTrib,
};

inline constexpr TDescricaoCampo<PD> kComExterior101[] = {
    Texto("infocomextmodoprest", 1, 1,
          [](const PD& p) -> TVariant { return conv::mdPrestacaoToStr(p.Nota.Servico.ComExterior.mdPrestacao); }),
    Texto("infocomextvinculo", 1, 1,
          [](const PD& p) -> TVariant {
            const std::string vinculo = conv::vincPrestToStr(p.Nota.Servico.ComExterior.vincPrest);
            return vinculo == "9" ? std::string() : vinculo;
          }),
    Texto("infocomextmoeda_codigo", 1, 3,
          [](const PD& p) -> TVariant {
            const int moeda = p.Nota.Servico.ComExterior.tpMoeda;
            return moeda > 0 ? Zeros(moeda, 3) : std::string();
          }),
    Decimal("infocomextvlrmoeda", 1, 12, [](const PD& p) { return Positivo(p.Nota.Servico.ComExterior.vServMoeda); }),
    Texto("infocomextmecprest", 1, 2,
          [](const PD& p) -> TVariant {
            const int mec = static_cast<int>(p.Nota.Servico.ComExterior.mecAFComexP);
            return mec > 0 ? Zeros(mec, 2) : std::string();
          }),
    Texto("infocomextmectomador", 1, 2,
          [](const PD& p) -> TVariant {
            const int mec = static_cast<int>(p.Nota.Servico.ComExterior.mecAFComexT);
            return mec > 0 ? Zeros(mec, 2) : std::string();
          }),
    Texto("vincopemovtempbens", 1, 1,
          [](const PD& p) -> TVariant {
            const int mov = static_cast<int>(p.Nota.Servico.ComExterior.movTempBens);
            return mov > 0 ? std::to_string(mov) : std::string();
          }),
};

inline constexpr TDescricaoCampo<PD> kMdic101[] = {
    Texto("compartdpsmdic", 1, 1,
          [](const PD& p) -> TVariant {
            const int mdic = p.Nota.Servico.ComExterior.mdic;
            return mdic == 0 || mdic == 1 ? std::to_string(mdic) : std::string();
          }),
};

// The 1.01 form after the header.
inline constexpr Tabela<PD> k101[] = {
    kLocalizacao, kTomadorNome, kImIe,   kRua,      kTomador101, kExterior,   kContato101,
    kTributosServico, kPisCofins, kBirrf101, kIrrf, kBcsll101, kCsll, kBinss101,
    kInss,        kDescontos101, kApuracao, kSimples, kObra, kObraEndereco, kEvento, kEventoEndereco, kComExterior101,
    kDocumentosExterior, kMdic101,
};

// ---- reading our own request back ----

using N = TNFSe;
using V = TVariant;

// The reader's row: its tag by local name, its format, where the value goes.
constexpr TDescricaoCampo<N> Lido(std::string_view tag, F formato, TMembroCampo<N> membro) {
  TDescricaoCampo<N> c;
  c.Tag = tag;
  c.Formato = formato;
  c.Membro = {nullptr, membro.Atribuir};
  return c;
}
template <auto... Ms>
constexpr TDescricaoCampo<N> LidoTexto(std::string_view tag) {
  return Lido(tag, F::fcTexto, Em<Ms...>());
}
template <auto... Ms>
constexpr TDescricaoCampo<N> LidoDecimal(std::string_view tag) {
  return Lido(tag, F::fcDecimal2, Em<Ms...>());
}
// Digits only; 0 when none.
template <auto... Ms>
constexpr TDescricaoCampo<N> LidoInteiro(std::string_view tag) {
  return Lido(tag, F::fcInteiro, Em<Ms...>());
}
// The text as a whole integer, 0 otherwise.
template <auto M, typename T>
void AtribuirNumero(N& n, const V& v) {
  n.Servico.ComExterior.*M = static_cast<T>(vero::rtl::StrToIntDef(v.AsString(), 0));
}
template <auto M>
using TipoDoMembro = descricao::TipoDe<M>;
template <auto M>
constexpr TDescricaoCampo<N> LidoNumeroComExterior(std::string_view tag) {
  return Lido(tag, F::fcTexto, {nullptr, AtribuirNumero<M, TipoDoMembro<M>>});
}
// "dd/mm/yyyy"; an empty text reads as no date.
inline vero::rtl::TDateTime DataBr(const V& v) {
  const std::string t = v.AsString();
  return t.empty() ? 0 : fnd::TextoParaDataFormato(t, "DD/MM/YYYY");
}
// "yyyy/mm/dd", taken only when there is one.
inline void SeHouverData(vero::rtl::TDateTime& d, const V& v) {
  if (const std::string t = v.AsString(); !t.empty()) d = fnd::TextoParaDataFormato(t, "YYYY/MM/DD");
}

using DT = TDadosTomador;
using ID = TIdentificacao;
using EN = TEndereco;
using SV = TDadosServico;
using VL = TValores;
using OB = TDadosConstrucaoCivil;
using EV = TEvento;
using CE = TComExterior;

// The taker as both texts hold it, under each one's tags: name,
// document, registrations, street, number, complement, district, city,
// State, CEP.
constexpr std::array<TDescricaoCampo<N>, 11> TomadorLido(const std::string_view (&tags)[11]) {
  return {LidoTexto<&N::Tomador, &DT::RazaoSocial>(tags[0]),
          LidoTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::CNPJCPF>(tags[1]),
          LidoTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::InscricaoEstadual>(tags[2]),
          LidoTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::InscricaoMunicipal>(tags[3]),
          LidoTexto<&N::Tomador, &DT::Endereco, &EN::Endereco>(tags[4]),
          LidoTexto<&N::Tomador, &DT::Endereco, &EN::Numero>(tags[5]),
          LidoTexto<&N::Tomador, &DT::Endereco, &EN::Complemento>(tags[6]),
          LidoTexto<&N::Tomador, &DT::Endereco, &EN::Bairro>(tags[7]),
          LidoTexto<&N::Tomador, &DT::Endereco, &EN::xMunicipio>(tags[8]),
          LidoTexto<&N::Tomador, &DT::Endereco, &EN::UF>(tags[9]),
          LidoTexto<&N::Tomador, &DT::Endereco, &EN::CEP>(tags[10])};
}
inline constexpr std::string_view kTagsTomadorRps[11] = {"cnpjcpfnifnome", "cnpjcpfnif", "ie",  "im",
                                                         "lgr",            "num",        "cpl", "bai",
                                                         "cid",            "est",        "cep"};
inline constexpr std::string_view kTagsTomadorNota[11] = {
    "destinatariorsocial", "destinatariocnpj",        "destinatarioinscest", "destinatarioinscmun",
    "destinatarioendereco", "destinatarionumero",     "destinatariocomplemento", "destinatariobairro",
    "destinatariocidade",  "destinatarioestado",      "destinatariocep"};
inline constexpr auto kTomadorRpsLido = TomadorLido(kTagsTomadorRps);
inline constexpr auto kTomadorNotaLido = TomadorLido(kTagsTomadorNota);

inline constexpr TDescricaoCampo<N> kRpsLido[] = {
    LidoTexto<&N::Prestador, &TDadosPrestador::IdentificacaoPrestador, &ID::CNPJCPF>("usr"),
    LidoDecimal<&N::Prestador, &TDadosPrestador::ValorReceitaBruta>("ssrecbr"),
    Lido("ssdtini", F::fcTexto, {nullptr, [](N& n, const V& v) { n.Prestador.DataInicioAtividade = DataBr(v); }}),
    LidoTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Numero>("ctr"),
};

inline constexpr TDescricaoCampo<N> kRpsLidoContato[] = {
    LidoTexto<&N::Tomador, &DT::Contato, &TContato::Telefone>("fon"),
    LidoTexto<&N::Tomador, &DT::Contato, &TContato::Email>("mail"),
    Lido("dataemissao", F::fcTexto, {nullptr, [](N& n, const V& v) { n.DataEmissao = DataBr(v); }}),
    LidoTexto<&N::Servico, &SV::CodigoNBS>("codnbs"),
    LidoTexto<&N::Servico, &SV::cClassTrib>("clatribscbs"),
    Lido("sittribpiscofins", F::fcTexto, {nullptr, [](N& n, const V& v) {
           bool ok = false;
           if (const std::string c = v.AsString(); !c.empty()) n.Servico.Valores.CSTPis = conv::StrToCSTPis(ok, c);
         }}),
    Lido("tipretpiscofins", F::fcTexto, {nullptr, [](N& n, const V& v) {
           bool ok = false;
           if (const std::string c = v.AsString(); !c.empty())
             n.Servico.Valores.tpRetPisCofins = conv::StrTotpRetPisCofins(ok, c);
         }}),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::tribFed, &TtribFed::vBCPCP>("binss"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::tribFed, &TtribFed::vBCPIRRF>("birrf"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::tribFed, &TtribFed::vBCCSLL>("bcsll"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaIr>("airrf"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaCsll>("acsll"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaInss>("ainss"),

    LidoInteiro<&N::ConstrucaoCivil, &OB::ObrasOpcao>("infobrasopcao"),
    LidoTexto<&N::ConstrucaoCivil, &OB::CodigoObra>("infobrascodobra"),
    LidoTexto<&N::ConstrucaoCivil, &OB::inscImobFisc>("infobrasim"),
    LidoInteiro<&N::ConstrucaoCivil, &OB::Cib>("ccib"),
};

inline constexpr TDescricaoCampo<N> kEventoLido[] = {
    LidoInteiro<&N::Servico, &SV::Evento, &EV::AtividadeEventoOpcao>("infoatividadeeventoopcao"),
    Lido("infoatividadeeventodatainicial", F::fcTexto,
         {nullptr, [](N& n, const V& v) { SeHouverData(n.Servico.Evento.dtIni, v); }}),
    Lido("infoatividadeeventodatafinal", F::fcTexto,
         {nullptr, [](N& n, const V& v) { SeHouverData(n.Servico.Evento.dtFim, v); }}),
    LidoTexto<&N::Servico, &SV::Evento, &EV::xNome>("infoatividadeeventodescricao"),
    LidoTexto<&N::Servico, &SV::Evento, &EV::idAtvEvt>("infoatividadeeventoidentificacao"),
};

inline constexpr TDescricaoCampo<N> kRpsLidoFim[] = {
    LidoNumeroComExterior<&CE::mdPrestacao>("infocomextmodoprest"),
    LidoNumeroComExterior<&CE::vincPrest>("infocomextvinculo"),
    LidoNumeroComExterior<&CE::tpMoeda>("infocomextmoeda_codigo"),
    LidoNumeroComExterior<&CE::mecAFComexP>("infocomextmecprest"),
    LidoNumeroComExterior<&CE::mecAFComexT>("infocomextmectomador"),
    LidoNumeroComExterior<&CE::movTempBens>("vincopemovtempbens"),
    LidoNumeroComExterior<&CE::mdic>("compartdpsmdic"),
    LidoDecimal<&N::Servico, &SV::ComExterior, &CE::vServMoeda>("infocomextvlrmoeda"),
    LidoTexto<&N::Servico, &SV::ComExterior, &CE::nDI>("didsidadri"),
    LidoTexto<&N::Servico, &SV::ComExterior, &CE::nRE>("reaverb"),

    LidoTexto<&N::Servico, &SV::CodigoMunicipio>("loc"),
    LidoTexto<&N::Servico, &SV::ItemListaServico>("iteser1"),
    Lido("impret", F::fcTexto, {nullptr, [](N& n, const V& v) {
           n.Servico.Valores.IssRetido = v.AsString() == "SIM" ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
         }}),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorServicos>("val"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorIss>("iss"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorIssRetido>("issret"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorLiquidoNfse>("liqpag"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::DescontoIncondicionado>("desci"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::DescontoCondicionado>("desco"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaPis>("apis"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorPis>("pis"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaCofins>("acofins"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorCofins>("cofins"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorInss>("inss"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::Aliquota>("alqser1"),
    Lido("ssusr", F::fcTexto, {nullptr, [](N& n, const V& v) {
           n.OptanteSimplesNacional = vero::rtl::UpperCase(v.AsString()) == "SIM" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
         }}),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaDeducoes>("per2"),
    LidoTexto<&N::Servico, &SV::xPais>("paisloc"),
    LidoTexto<&N::Tomador, &DT::Endereco, &EN::xPais>("pais"),
    Lido("epr", F::fcTexto, {nullptr, [](N& n, const V& v) {
           if (const std::string epr = v.AsString(); !epr.empty()) n.Tomador.Endereco.UF = epr;
         }}),
};


// The works' and the event's addresses, under the tags they are written with.
template <auto... Caminho>
constexpr std::array<TDescricaoCampo<N>, 7> EnderecoLido(const std::string_view (&tags)[7]) {
  return {LidoTexto<Caminho..., &EN::CEP>(tags[0]),         LidoTexto<Caminho..., &EN::CodigoMunicipio>(tags[1]),
          LidoTexto<Caminho..., &EN::UF>(tags[2]),          LidoTexto<Caminho..., &EN::Endereco>(tags[3]),
          LidoTexto<Caminho..., &EN::Numero>(tags[4]),      LidoTexto<Caminho..., &EN::Complemento>(tags[5]),
          LidoTexto<Caminho..., &EN::Bairro>(tags[6])};
}
inline constexpr auto kObraEnderecoLido = EnderecoLido<&N::ConstrucaoCivil, &OB::Endereco>(kTagsObra);
inline constexpr auto kEventoEnderecoLido = EnderecoLido<&N::Servico, &SV::Evento, &EV::Endereco>(kTagsEvento);

// Our own request, in the order it is read.
inline constexpr Tabela<N> kRpsLidoPartes[] = {kRpsLido,    kTomadorRpsLido,     kRpsLidoContato,
                                               kObraEnderecoLido, kEventoLido, kEventoEnderecoLido,
                                               kRpsLidoFim};

// ---- reading a returned note ----

inline constexpr TDescricaoCampo<N> kNotaLida[] = {
    LidoTexto<&N::CodigoVerificacao>("nfeautenticacao"),
    Lido("nfestatus", F::fcTexto, {nullptr, [](N& n, const V& v) {
           n.SituacaoNfse = vero::rtl::UpperCase(v.AsString()) == "SIM" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
         }}),
    LidoTexto<&N::InfID, &TInfID::ID>("nfecontrole"),
    LidoTexto<&N::Prestador, &TDadosPrestador::IdentificacaoPrestador, &ID::CNPJCPF>("emitentecnpj"),
    LidoTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Numero>("nfenumerorps"),
    Lido("nfelink", F::fcTexto, {nullptr, [](N& n, const V& v) {
           n.Link = vero::rtl::StringReplace(v.AsString(), "&amp;", "&", vero::rtl::rfReplaceAll);
         }}),
    LidoTexto<&N::MotivoCancelamento>("nfeobservacoes"),
};

inline constexpr Tabela<N> kNotaLidaPartes[] = {kNotaLida, kTomadorNotaLido};

inline constexpr TDescricaoCampo<N> kValoresNotaLida[] = {
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorIss>("nfevaliss"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorIssRetido>("nfevalissretido"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::DescontoIncondicionado>("nfevaldescincondicional"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::DescontoCondicionado>("nfevaldescoutros"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaPis>("nfealiqpis"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorPis>("nfevalpis"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaCofins>("nfealiqcofins"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorCofins>("nfevalcofins"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaCsll>("nfealiqcsll"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorCsll>("nfevalcsll"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaInss>("nfealiqinss"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorInss>("nfevalinss"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::AliquotaIr>("nfealiqirrf"),
    LidoDecimal<&N::Servico, &SV::Valores, &VL::ValorIr>("nfevalirrf"),
};

}  // namespace vero::documents::nfse::webfisco
