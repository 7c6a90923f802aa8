// Every ABRASF 2.0x writer class, settings rows and classes of their own,
// writes what it wrote when its groups became element tables: each RPS
// (and its alerts) of three notes, four versions and two sets of provider
// parameters against its SHA-256 in testdata/nfse-abrasf2/escritas-v2.sha256,
// judged by sha256sum.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// 0: the filled note; 1: with IBS/CBS, intermediary, works, replaced RPS,
// withholdings, an item and the Simples Nacional; 2: that with a taker and a
// service abroad.
void Nota(TNFSe& n, int k) {
  // The notes build on each other: note 2 receives everything from note 1 and then replaces part
  // of it. A change to a value here alters the written texts, and their recorded hashes no longer
  // match.
  PreencherV2(n);
  if (k >= 1) {
    PreencherIBSCBS(n);
    n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "44555666000199";
    n.Intermediario.RazaoSocial = "Inter";
    n.Intermediario.CodigoMunicipio = "3550308";
    n.ConstrucaoCivil.CodigoObra = "OB1";
    n.ConstrucaoCivil.Art = "ART9";
    n.RpsSubstituido.Numero = "9";
    n.RpsSubstituido.Serie = "B";
    n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
    n.Servico.Valores.ValorDeducoes = 3;
    n.Servico.Valores.ValorCofins = 2;
    n.Servico.Valores.ValorInss = 4;
    n.Servico.Valores.ValorIr = 5;
    n.Servico.Valores.ValorCsll = 6;
    n.Servico.Valores.AliquotaPis = 0.65;
    n.Servico.Valores.AliquotaCofins = 3;
    n.Servico.Valores.OutrasRetencoes = 1;
    n.Servico.Valores.DescontoIncondicionado = 2;
    n.Servico.Valores.DescontoCondicionado = 1;
    n.Servico.Valores.ValorIssRetido = 7.5;
    n.Servico.Valores.ValorTotalTributos = 9;
    n.Servico.Valores.tribFed.CST = TCST::cst01;
    n.Servico.CodigoNBS = "123456789";
    n.Servico.CodigoServicoNacional = "010701";
    n.Servico.NumeroProcesso = "P1";
    n.Servico.InfAdicional = "info";
    n.Servico.CodigoPais = 1058;
    n.OutrasInformacoes = "outras;linhas";
    n.OptanteSimplesNacional = TnfseSimNao::snSim;
    n.Tomador.Contato.DDD = "11";
    n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "777";
    n.Tomador.IdentificacaoTomador.InscricaoEstadual = "888";
    // The item makes the writers deal with a service list and not only with the note's own service
    // fields. Its total is set by hand to agree with 2 times 75.
    TItemServicoCollectionItem* it = n.Servico.ItemServico.New();
    it->Descricao = "item um";
    it->Quantidade = 2;
    it->ValorUnitario = 75;
    it->ValorTotal = 150;
    it->ItemListaServico = "0107";
  }
  if (k == 2) {
    n.Tomador.Endereco.CodigoMunicipio = "9999999";
    n.Tomador.Endereco.CodigoPais = 249;
    n.Tomador.Endereco.UF = "EX";
    n.Tomador.IdentificacaoTomador.NIF = "NIF77";
    // This replaces the 1058 given above, so the block has to come after the one for k >= 1.
    n.Servico.CodigoPais = 249;
    n.Servico.ComExterior.tpMoeda = 220;
    n.Servico.ComExterior.vServMoeda = 10;
  }
}

// These classes are not taken from the settings table, so they have to be named here to be
// exercised. The names are the ones CriarEscritorABRASFv2 accepts. A class added here is compared
// only once its files are also listed in escritas-v2.sha256, because sha256sum checks just the
// files its list names.
const char* const kClassesProprias[] = {
    "TNFSeW_DBSeller204",    "TNFSeW_Sudoeste302",     "TNFSeW_Tecnos201",     "TNFSeW_VersaTecnologia201",
    "TNFSeW_VersaTecnologia204", "TNFSeW_Virtual202",  "TNFSeW_Betha202",      "TNFSeW_GovDigital200",
    "TNFSeW_GovDigital201",  "TNFSeW_ISSNet204",       "TNFSeW_SigCorp204",    "TNFSeW_iiBrasil204",
    "TNFSeW_HM2203",         "TNFSeW_ISSe201",         "TNFSeW_ISSGoiania200", "TNFSeW_MegaSoft200",
    "TNFSeW_ModernizacaoPublica202", "TNFSeW_PRODAUB204", "TNFSeW_Saatri201",  "TNFSeW_Saatri203",
    "TNFSeW_SafeWeb200",     "TNFSeW_SisPMJP202",      "TNFSeW_Tiplan203",     "TNFSeW_WebISS202",
    "TNFSeW_Pronim202",      "TNFSeW_BWSistemas200",   "TNFSeW_Centi202",      "TNFSeW_Coplan201",
    "TNFSeW_DeISS203",       "TNFSeW_Elotech203",      "TNFSeW_Etherium204",   "TNFSeW_fintelISS200",
    "TNFSeW_fintelISS202",   "TNFSeW_Futurize202",     "TNFSeW_GestaoISS202",  "TNFSeW_Giss204",
    "TNFSeW_Tinus203",
};

// Each class is written 24 times: two parameter sets, four versions and three notes. The texts go
// to files first and are judged together at the end, so one run reports every difference.
TEST(EscritoresV2, EveryClassWritesTheBytesItWrote) {
  std::vector<std::string> classes;
  for (const auto& l : TabelaAjustesABRASFv2()) classes.emplace_back(l.Classe);
  for (const char* c : kClassesProprias) classes.emplace_back(c);
  const char* parametros[] = {
      "", "GerarGrupoIBSCBS:|NaoSuprimirDecimais:|TagAliquotaObrigSN:|TagValorISSObrigSN:|Aliquota4Casas:"};
  vero::testsupport::TToolSandbox dir("nfse-escritores-v2");
  for (const std::string& c : classes)
    for (int pi = 0; pi < 2; ++pi)
      for (TVersaoNFSe v : {TVersaoNFSe::ve201, TVersaoNFSe::ve202, TVersaoNFSe::ve203, TVersaoNFSe::ve204})
        for (int k = 0; k < 3; ++k) {
          // Provider and note are made anew for each combination, because a writer can store
          // totals and Ids in its note and these must not reach the next text.
          TProvedorV2 p;
          // The first set leaves the provider's parameters as TProvedorV2 made them.
          if (pi != 0) p.Geral.Params.SetParams(parametros[pi]);
          TNFSe n;
          Nota(n, k);
          auto w = CriarEscritorABRASFv2(p, c);
          // The assertion ends the whole test, since the writer is dereferenced right after.
          ASSERT_NE(w, nullptr) << c;
          w->NFSe = &n;
          w->VersaoNFSe = v;
          std::string texto;
          try {
            w->GerarXml();
            // The alerts follow a separator in the same file, so a changed alert breaks the hash
            // even when the XML is identical.
            texto = w->Document().SaveToXml() + "\n--\n" + Alertas(*w);
          } catch (const std::exception& e) {
            // A refusal is a result too: its message becomes the file's text, and a class that
            // starts or stops throwing is noticed.
            texto = std::string("EXC ") + e.what();
          }
          // The name is the key into the hash list, made of class, parameter set, version and
          // note. The version goes in as its enum number, so reordering TVersaoNFSe would rename
          // the files, and sha256sum would report the listed ones as missing.
          dir.Write(c + "_" + std::to_string(pi) + "_" + std::to_string(static_cast<int>(v)) + "_" +
                        std::to_string(k) + ".xml",
                    texto);
        }
  // With --quiet only mismatches are printed, and 2>&1 adds the tool's own errors, so the failure
  // message below shows just the files concerned.
  const auto r = dir.Run("sha256sum -c --quiet '" + std::string(VERO_TESTDATA_DIR) +
                         "/nfse-abrasf2/escritas-v2.sha256' 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
