// The INI keys of the cargo, document and party rows, held against the INI
// layout: the keys each section gets in the writer's order, the defaults
// the reader gives, the strict codes, and the fields written so that they
// read back (dPrev of an NF, e-mail and ISUF of the parties).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/cte/CTeCamposNormal.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::cte {
namespace {

std::vector<std::string> Chaves(const vero::rtl::TMemIniFile& ini, const std::string& secao) {
  vero::rtl::TStringList lista;
  ini.ReadSection(secao, lista);
  std::vector<std::string> r;
  for (int i = 0; i < lista.Count(); ++i) r.push_back(lista[i]);
  return r;
}

std::unique_ptr<vero::rtl::TMemIniFile> IniDe(const std::string& texto) {
  auto ini = std::make_unique<vero::rtl::TMemIniFile>();
  vero::rtl::TStringList linhas;
  linhas.SetText(texto);
  ini->SetStrings(linhas);
  return ini;
}

TEST(CTeCamposIniNormal, ChavesDasPartesNaOrdemDoLeiaute) {
  TRem rem;
  rem.fone = "(11) 3333-4444";
  rem.email = "rem@exemplo.com.br";
  rem.enderReme.cPais = 1600;
  rem.enderReme.xPais = "CHINA";
  vero::rtl::TMemIniFile ini;
  GravarCamposIni(ini, "rem", rem, campos::kRem);
  GravarCamposIni(ini, "rem", rem.enderReme, campos::kEnderecoIniRem);
  EXPECT_EQ(Chaves(ini, "rem"),
            (std::vector<std::string>{"CNPJCPF", "IE", "xNome", "xFant", "fone", "Email", "xLgr", "nro", "xCpl",
                                      "xBairro", "cMun", "xMun", "CEP", "UF", "PaisCod", "Pais"}));
  // The telephone as typed; the country under the names the reader skips.
  EXPECT_EQ(ini.ReadString("rem", "fone", ""), "(11) 3333-4444");
  EXPECT_EQ(ini.ReadString("rem", "PaisCod", ""), "1600");
  TRem lido;
  LerCamposIni(ini, "rem", lido, campos::kRem);
  LerCamposIni(ini, "rem", lido.enderReme, campos::kEnderecoIniRem);
  EXPECT_EQ(lido.email, "rem@exemplo.com.br");
  EXPECT_EQ(lido.enderReme.cPais, 1058);
  EXPECT_EQ(lido.enderReme.xPais, "BRASIL");

  TDest dest;
  dest.ISUF = "123456789";
  dest.email = "dest@exemplo.com.br";
  vero::rtl::TMemIniFile d;
  GravarCamposIni(d, "Dest", dest, campos::kDest);
  GravarCamposIni(d, "Dest", dest.enderDest, campos::kEnderecoIniParte);
  GravarCamposIni(d, "Dest", dest, campos::kDestEmail);
  EXPECT_EQ(Chaves(d, "Dest"),
            (std::vector<std::string>{"CNPJCPF", "IE", "xNome", "fone", "ISUF", "xLgr", "nro", "xCpl", "xBairro",
                                      "cMun", "xMun", "CEP", "UF", "cPais", "xPais", "email"}));
  TDest dlido;
  LerCamposIni(d, "Dest", dlido, campos::kDest);
  LerCamposIni(d, "Dest", dlido, campos::kDestEmail);
  EXPECT_EQ(dlido.ISUF, "123456789");
  EXPECT_EQ(dlido.email, "dest@exemplo.com.br");

  TExped exped;
  vero::rtl::TMemIniFile e;
  GravarCamposIni(e, "Exped", exped, campos::kExped);
  GravarCamposIni(e, "Exped", exped.enderExped, campos::kEnderecoIniParte);
  GravarCamposIni(e, "Exped", exped, campos::kExpedEmail);
  EXPECT_EQ(Chaves(e, "Exped"),
            (std::vector<std::string>{"CNPJCPF", "IE", "xNome", "fone", "xLgr", "nro", "xCpl", "xBairro", "cMun",
                                      "xMun", "CEP", "UF", "cPais", "xPais", "email"}));

  TLocColeta loc;
  vero::rtl::TMemIniFile l;
  GravarCamposIni(l, "locColeta", loc, campos::kLocColeta);
  EXPECT_EQ(Chaves(l, "locColeta"), (std::vector<std::string>{"CNPJCPF", "xNome", "xLgr", "nro", "xCpl", "xBairro",
                                                                "cMun", "xMun", "UF"}));
}

TEST(CTeCamposIniNormal, SecoesSemPaisDaoBrasil) {
  const auto ini = IniDe("[rem]\r\nEmail=a@b.com\r\n[Receb]\r\nxNome=R\r\n");
  TRem rem;
  LerCamposIni(*ini, "rem", rem, campos::kRem);
  LerCamposIni(*ini, "rem", rem.enderReme, campos::kEnderecoIniRem);
  EXPECT_EQ(rem.email, "a@b.com");
  EXPECT_EQ(rem.enderReme.cPais, 1058);
  TReceb receb;
  LerCamposIni(*ini, "Receb", receb.enderReceb, campos::kEnderecoIniParte);
  EXPECT_EQ(receb.enderReceb.cPais, 1058);
  EXPECT_EQ(receb.enderReceb.xPais, "BRASIL");
}

TEST(CTeCamposIniNormal, NotaFiscalComPrevisaoEModeloExato) {
  TInfNFCollectionItem nf;
  nf.mod = TvkteModeloNF::moNFProdutor;
  nf.dEmi = vero::rtl::EncodeDate(2024, 1, 10);
  nf.dPrev = vero::rtl::EncodeDate(2024, 1, 20);
  nf.nDoc = "12.345";
  nf.vNF = Currency::FromDouble(100.5);
  vero::rtl::TMemIniFile ini;
  GravarCamposIni(ini, "infNF001", nf, campos::kInfNF);
  EXPECT_EQ(ini.ReadString("infNF001", "mod", ""), "04");
  EXPECT_EQ(ini.ReadString("infNF001", "dEmi", ""), "10/01/2024");
  EXPECT_EQ(ini.ReadString("infNF001", "nDoc", ""), "12.345");
  TInfNFCollectionItem lido;
  LerCamposIni(ini, "infNF001", lido, campos::kInfNF);
  EXPECT_EQ(lido.dPrev, nf.dPrev);
  EXPECT_EQ(lido.mod, TvkteModeloNF::moNFProdutor);
  EXPECT_DOUBLE_EQ(lido.vNF.ToDouble(), 100.5);

  TInfNFCollectionItem errado;
  try {
    LerCamposIni(*IniDe("[infNF001]\r\nmod=55\r\n"), "infNF001", errado, campos::kInfNF);
    FAIL() << "mod 55 read";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Valor string inválido para ", 0), 0u) << e.what();
  }
}

TEST(CTeCamposIniNormal, UnidadesComRateioNasDuasFormasETipoPadrao) {
  for (const char* texto : {"1,5", "1.5"}) {
    TinfUnidTranspCollectionItem u;
    LerCamposIni(*IniDe(std::string("[infUnidTransp001001]\r\nidUnidTransp=A\r\nqtdRat=") + texto + "\r\n"),
                 "infUnidTransp001001", u, campos::kInfUnidTransp);
    LerCamposIni(*IniDe(std::string("[infUnidTransp001001]\r\nqtdRat=") + texto + "\r\n"), "infUnidTransp001001", u,
                 campos::kInfUnidTranspRateio);
    EXPECT_DOUBLE_EQ(u.qtdRat, 1.5) << texto;
    EXPECT_EQ(u.tpUnidTransp, TUnidTransp::utRodoTracao);
  }
  TinfUnidCargaCollectionItem c;
  c.tpUnidCarga = TUnidCarga::ucOutros;
  LerCamposIni(*IniDe("[infUnidCarga001001]\r\nidUnidCarga=C\r\n"), "infUnidCarga001001", c, campos::kInfUnidCarga);
  EXPECT_EQ(c.tpUnidCarga, TUnidCarga::ucContainer);
}

TEST(CTeCamposIniNormal, CargaEOutrosDocumentos) {
  TInfCarga carga;
  carga.vCarga = Currency::FromDouble(1500.5);
  carga.proPred = "SOJA";
  carga.vCargaAverb = Currency::FromDouble(10);
  vero::rtl::TMemIniFile ini;
  GravarCamposIni(ini, "infCarga", carga, campos::kInfCarga);
  GravarCamposIni(ini, "infCarga", carga, campos::kInfCargaAverb);
  EXPECT_EQ(Chaves(ini, "infCarga"), (std::vector<std::string>{"vCarga", "proPred", "xOutCat", "vCargaAverb"}));
  TInfOutrosCollectionItem o;
  o.tpDoc = TvkteTipoDocumento::tdOutros;
  LerCamposIni(*IniDe("[infOutros001]\r\ntpDoc=77\r\n"), "infOutros001", o, campos::kInfOutros);
  EXPECT_EQ(o.tpDoc, TvkteTipoDocumento::tdDeclaracao);
  TInfNFeCollectionItem n;
  LerCamposIni(*IniDe("[infNFe001]\r\nchNFe=123\r\n"), "infNFe001", n, campos::kInfNFe);
  EXPECT_EQ(n.chave, "123");
  TInfCTeNorm norm;
  norm.refCTeCanc = "CTe123";
  vero::rtl::TMemIniFile r;
  GravarCamposIni(r, "infCTeNorm", norm, campos::kRefCTeCanc);
  EXPECT_EQ(r.ReadString("infCTeNorm", "refCTeCanc", ""), "CTe123");
}

}  // namespace
}  // namespace vero::documents::cte
