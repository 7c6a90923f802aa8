/*
 * Fills the BPE answer records by hand and checks the INI text that GerarTexto makes of them, with
 * no command or server involved. One test compares a complete status record, which also fixes the
 * order of its keys. The other runs four kinds of record through one table, checking the section
 * name, the keys they share and those of their own.
 */
#include "monitor/bpe/BPeRespostas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"

namespace vero::monitor::bpe {
namespace {

// The answer format and encoding passed to every record built here.
constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto cod = TVozuLibCodificacao::codUTF8;
constexpr const char* kChave = "35260712345678000195630010000000011123456780";

// The INI form lists the shared keys and the record's own in the serializer's order.
TEST(RegistrosBPe, StatusListsTheSharedKeysThenItsOwn) {
  TStatusServicoResposta r(INI, cod);
  r.Msg = "Servico em Operacao";
  r.Versao = "1.00";
  r.tpAmb = "2";
  r.VerAplic = "SVRS202401";
  r.CStat = 107;
  r.XMotivo = "Servico em Operacao";
  r.CUF = 35;
  r.DhRecbto = vero::rtl::EncodeDateTime(2026, 7, 6, 8, 30, 15, 0);
  r.TMed = 1;
  r.DhRetorno = vero::rtl::EncodeDateTime(2026, 7, 6, 9, 0, 0, 0);
  r.XObs = "obs";
  // Keys come out in byte order, not in the order they were assigned: CStat precedes CUF, and
  // tpAmb comes last because small letters sort after capitals.
  EXPECT_EQ(r.GerarTexto(),
            "[Status]\r\nCStat=107\r\nCUF=35\r\nDhRecbto=06/07/2026 08:30:15\r\nDhRetorno=06/07/2026 09:00:00\r\n"
            "Msg=Servico em Operacao\r\nTMed=1\r\nVerAplic=SVRS202401\r\nVersao=1.00\r\n"
            "XMotivo=Servico em Operacao\r\nXObs=obs\r\ntpAmb=2\r\n");
}

TEST(RegistrosBPe, EachRecordHasItsSectionAndKeys) {
  struct Caso {
    std::string texto, secao;
    std::vector<std::string> chaves;
  };
  TConsultaBPeResposta consulta(INI, cod);
  consulta.ChBPe = kChave;
  consulta.NProt = "135260000000001";
  consulta.DigVal = "abc=";
  TEnvioResposta envio(INI, cod);
  envio.TMed = 2;
  envio.NProt = "135260000000002";
  TCancelamentoResposta cancelamento(INI, cod);
  cancelamento.chBPe = kChave;
  cancelamento.tpEvento = "110111";
  cancelamento.nSeqEvento = 1;
  // The section name is built from this argument, giving EVENTO110111. It does not fill the
  // tpEvento field, which is expected empty below.
  TEventoItemResposta evento("110111", INI, cod);
  evento.cOrgao = 35;
  evento.arquivo = "/eventos/e-procEventoBPe.xml";
  const Caso casos[] = {
      {consulta.GerarTexto(), "[Consulta]\r\n",
       {std::string("ChBPe=") + kChave, "NProt=135260000000001", "DigVal=abc="}},
      {envio.GerarTexto(), "[Envio]\r\n", {"TMed=2", "NRec=", "NProt=135260000000002"}},
      {cancelamento.GerarTexto(), "[Cancelamento]\r\n",
       {std::string("chBPe=") + kChave, "nProt=", "tpEvento=110111", "xEvento=", "nSeqEvento=1", "CNPJDest=",
        "emailDest=", "XML="}},
      {evento.GerarTexto(), "[EVENTO110111]\r\n",
       {"chBPe=", "nProt=", "arquivo=/eventos/e-procEventoBPe.xml", "digVal=", "Id=", "cOrgao=35", "dhRegEvento=",
        "tpEvento=", "xEvento=", "nSeqEvento=0", "CNPJDest=", "emailDest=", "XML="}},
  };
  for (const Caso& c : casos) {
    // Searching backwards from position 0 can only match at the start, so this requires the text
    // to begin with its section.
    EXPECT_EQ(c.texto.rfind(c.secao, 0), 0u) << c.texto;
    // Fields never assigned are still written: texts and dates empty, integers as 0. Each key is
    // searched with the line break before and after it, so "tpAmb=" matches only an empty value
    // and would not accept "tpAmb=2".
    for (const char* k : {"Msg=", "Versao=", "tpAmb=", "VerAplic=", "CStat=0", "XMotivo=", "CUF=0", "DhRecbto="})
      EXPECT_NE(c.texto.find(std::string("\n") + k + "\r\n"), std::string::npos) << k << "\n" << c.texto;
    for (const std::string& k : c.chaves)
      EXPECT_NE(c.texto.find("\n" + k + "\r\n"), std::string::npos) << k << "\n" << c.texto;
  }
}

}  // namespace
}  // namespace vero::monitor::bpe
