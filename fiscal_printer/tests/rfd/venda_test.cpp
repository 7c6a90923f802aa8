// A sale through the real printer component into the RFD logs, the Z
// reduction into the signed day file. Lines are compared whole against
// the layouts written out here; the line hashes are judged by Boost's
// CRC-16 and the EAD line by openssl.

#include <gtest/gtest.h>

#include <boost/crc.hpp>
#include <filesystem>
#include <map>

#include "EcfRfdFalso.h"
#include "foundation/runtime/FileUtils.h"

namespace vero::fiscal_printer::teste {
namespace {

namespace fs = std::filesystem;
using vero::rtl::Date;
using vero::rtl::FormatDateTime;

// Text fields are left-aligned: short values get trailing blanks and long ones are cut at n bytes.
std::string D(const std::string& s, size_t n) { return s.size() >= n ? s.substr(0, n) : s + std::string(n - s.size(), ' '); }
// The value must not be longer than n: the subtraction is unsigned and would wrap to a huge count,
// which makes std::string throw.
std::string Z(const std::string& s, size_t n) { return std::string(n - s.size(), '0') + s; }

std::string CRCBoost(const std::string& ATexto) {
  boost::crc_16_type crc;
  crc.process_bytes(ATexto.data(), ATexto.size());
  // The checksum is written in decimal, not hexadecimal. Sixteen bits reach 65535 at most, so at
  // least three of the eight digits are leading zeros.
  return Z(std::to_string(crc.checksum()), 8);
}

std::string HexParaBytes(const std::string& AHex) {
  std::string r;
  // Two digits make one byte. A line break left at the end of the signature would make std::stoi
  // throw, so the EAD line has to end with its last digit.
  for (size_t i = 0; i + 1 < AHex.size(); i += 2) r += static_cast<char>(std::stoi(AHex.substr(i, 2), nullptr, 16));
  return r;
}

const std::string kCNPJ = "12345678000195";
const std::string kSerie = "BE091010100011204466";
const std::string kZeros33(33, '0');

// One sale with known values and the log lines it must produce. The same expected text serves the
// raw logs and the day file, where it comes back behind a record tag and the printer prefix.
class Venda : public RFDComECF {
 protected:
  // Three items (one cancelled), a discount on the subtotal, two payments
  // and a consumer; the X reading after it finishes the receipt.
  void VendaCompleta() {
    ecf_->AbreCupom("123.456.789-09", "JOSÉ DA SILVA");
    // 1.5 x 4.99 is 7.485, a tie that goes to the even cent: the item is expected as 748, not 749.
    ecf_->VendeItem("7891234567895", "AÇÚCAR CRISTAL 1KG", "18", 1.5, 4.99, 0, "KG");
    // 0.125 x 8.00 is 1.00, less the 0.50 discount leaves 50 cents. The quantity needs three
    // decimals, which its log line has to state.
    ecf_->VendeItem("123", "FEIJÃO", "F", 0.125, 8, 0.50, "UN", "$", "D");
    ecf_->VendeItem("9", "ITEM CANCELADO", "18", 2, 1.00, 0, "UN");
    ecf_->CancelaItemVendido(3);
    // The driver's subtotal is set by hand and has to agree with the two items that remain: 7.48 +
    // 0.50. The discount that follows brings it to the 6.98 of the receipt line.
    Driver().SubTotalAtual = 7.98;
    ecf_->SubtotalizaCupom(-1.00);
    ecf_->EfetuaPagamento("01", 5.00);
    ecf_->EfetuaPagamento("02", 10.00);
    ecf_->FechaCupom();
    ecf_->LeituraX();
  }

  std::string Hoje() const { return FormatDateTime("yyyymmdd", Date()); }

  std::string L14Esperada() const {
    // The consumer's name loses its accent here, while item descriptions keep theirs as single
    // code page bytes. The document keeps its digits alone, zero-filled to 14.
    return "000041" "000101" + Hoje() + Z("798", 14) + Z("100", 13) + "V" + Z("0", 13) + "V" + Z("698", 14) + "N" +
           Z("0", 13) + "D" + D("JOSE DA SILVA", 40) + "00012345678909";
  }
  std::vector<std::string> L15Esperadas() const {
    // The literal is split after \xDA because the C and A that follow are hexadecimal digits and
    // would be taken into the escape. In the closing A22 and A32 the first digit is the decimals
    // of the quantity: 1.5 is written as 150 with two, 0.125 as 125 with three. The cancelled item
    // keeps its line and value and differs by its S.
    return {
        "000101" "000041" "001" + D("7891234567895", 14) + D("A\xC7\xDA" "CAR CRISTAL 1KG", 100) + "0000150" + "KG " +
            "00000499" "00000000" "00000000" + Z("748", 14) + D("01T1800", 7) + "N" + kZeros33 + "A22",
        "000101" "000041" "002" + D("123", 14) + D("FEIJ\xC3O", 100) + "0000125" + "UN " + "00000800" "00000050" "00000000" +
            Z("50", 14) + D("F1", 7) + "N" + kZeros33 + "A32",
        "000101" "000041" "003" + D("9", 14) + D("ITEM CANCELADO", 100) + "0000200" + "UN " +
            "00000100" "00000000" "00000000" + Z("200", 14) + D("01T1800", 7) + "S" + kZeros33 + "A22",
    };
  }
  std::vector<std::string> L21Esperadas() const {
    // Payments are logged as tendered, 5.00 and 10.00, though the receipt totals 6.98. The second
    // name is cut at 15 columns.
    return {"000101" "000041" "000010" + D("DINHEIRO", 15) + Z("500", 13) + "N" + Z("0", 13),
            "000101" "000041" "000010" + D("CARTAO DE CREDI", 15) + Z("1000", 13) + "N" + Z("0", 13)};
  }

  // The Z data the printer reports before the reduction.
  std::string DadosRZ() const {
    // NumCOO and NumCRZ are the values before the reduction, so the day file must show 000103 and
    // 000021. The totals have distinct values, so a swap between two fields shows up in the
    // comparison.
    return "[ECF]\r\nDataMovimento=" + FormatDateTime("dd/mm/yy", Date()) +
           "\r\nNumCOO=000102\r\nNumCRZ=000020\r\nNumCRO=000002\r\n\r\n"
           "[Totalizadores]\r\nVendaBruta=1234.56\r\nGrandeTotal=98765.43\r\nTotalDescontos=1.00\r\n"
           "TotalCancelamentos=2.00\r\nTotalAcrescimos=0.50\r\nTotalNaoFiscal=7.25\r\n\r\n"
           "[Aliquotas]\r\n01T1800 = 123.45\r\n02S0500 = 10.00\r\n\r\n"
           "[OutrasICMS]\r\nTotalSubstituicaoTributaria=3.10\r\nTotalNaoTributado=4.20\r\nTotalIsencao=5.30\r\n";
  }

  // The prefix is 20 + 1 + 20 + 2 = 43 columns; with the three-letter tag, the log text starts at
  // column 46.
  std::string Prefixo() const { return D(kSerie, 20) + " " + D("ECF-IF MP-20 FI", 20) + "01"; }
};

// Each log line, its hash the CRC-16 of the line and the taxpayer CNPJ.
void ConfereLog(const std::string& AArquivo, const std::vector<std::string>& AEsperadas) {
  const auto linhas = Linhas(LerArquivo(AArquivo));
  // The counts must agree before the loop, which indexes the expected lines by log position. A
  // failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_EQ(linhas.size(), AEsperadas.size()) << AArquivo;
  for (size_t i = 0; i < linhas.size(); ++i)
    EXPECT_EQ(linhas[i], AEsperadas[i] + "|$|" + CRCBoost(AEsperadas[i] + kCNPJ)) << AArquivo << " linha " << i + 1;
}

TEST_F(Venda, ReciboItensEPagamentosVaoAosLogsComOHashDoBoost) {
  Ativar();
  // The clock is read on both sides of the sale and the logged time must lie between. Comparing
  // the strings is enough, as a fixed-width yyyymmddhhnnss sorts in time order.
  const std::string antes = FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());
  VendaCompleta();
  const std::string depois = FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());

  // The open receipt's file must be gone once its lines have reached the logs.
  EXPECT_FALSE(fs::exists(Log("cupom.ini")));
  ConfereLog(Log("e14.txt"), {L14Esperada()});
  ConfereLog(Log("e15.txt"), L15Esperadas());
  ConfereLog(Log("e21.txt"), L21Esperadas());

  const auto e16 = Linhas(LerArquivo(Log("e16.txt")));
  ASSERT_EQ(e16.size(), 1u);
  const std::string l16 = e16[0].substr(0, e16[0].find("|$|"));
  // 30 columns of counters and type plus a 14-digit time make 44; the hash covers these and not
  // the separator.
  ASSERT_EQ(l16.size(), 44u);
  EXPECT_EQ(l16.substr(0, 30), "000102" "000010" "000000" "0000" "000000" "LX");
  EXPECT_GE(l16.substr(30), antes);
  EXPECT_LE(l16.substr(30), depois);
  EXPECT_EQ(e16[0], l16 + "|$|" + CRCBoost(l16 + kCNPJ));
}

TEST_F(Venda, ReducaoZGeraOArquivoDoDiaAssinadoEApagaOsLogs) {
  Ativar();
  VendaCompleta();
  // The data must be in place before ReducaoZ, which passes them on to the day file.
  Driver().DadosRZ = DadosRZ();
  const std::string antes = FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());
  ecf_->ReducaoZ();
  const std::string depois = FormatDateTime("yyyymmddhhnnss", vero::rtl::Now());

  // Day file: printer folder from the serial's last 11, month folder, CAT 52 name.
  const auto d = [](int n) { return static_cast<char>(n < 10 ? '0' + n : 'A' + n - 10); };
  // Day, month and year take one character each, with letters from 10 up: day 15 is F, month 12 is
  // C and year 26 is Q.
  const std::string nome = std::string("BE104466.") + d(vero::rtl::DayOf(Date())) + d(vero::rtl::MonthOf(Date())) +
                           d(vero::rtl::YearOf(Date()) % 100);
  // The serial's last 11 digits, 00011204466, are split as eight and three to name the printer's
  // folder.
  const std::string pasta = box_.Path("RFD/00011204.466/" + FormatDateTime("yyyymm", Date()));
  ASSERT_EQ(rfd_->ArqDia(), pasta + "/" + nome);
  ASSERT_TRUE(fs::exists(rfd_->ArqDia()));
  for (const char* log : {"e14.txt", "e15.txt", "e16.txt", "e21.txt", "rfd.tmp", "cupom.ini"})
    EXPECT_FALSE(fs::exists(Log(log))) << log;
  EXPECT_TRUE(fs::exists(pasta + "/rz" + FormatDateTime("yymmdd", Date()) + ".ini"));

  const std::string conteudo = LerArquivo(rfd_->ArqDia());
  // The last match is taken so that EAD inside an earlier field cannot be mistaken for the
  // signature line. Adding 2 keeps the line break before it in the signed part.
  const size_t ead = conteudo.rfind("\r\nEAD");
  ASSERT_NE(ead, std::string::npos);
  auto linhas = Linhas(conteudo.substr(0, ead + 2));

  // A length is tag, prefix and log text together: E14 is 3 + 43 + 145 = 191 and E21 is 3 + 43 +
  // 60 = 106.
  std::map<std::string, size_t> tamanhos = {{"E00", 297}, {"E01", 166}, {"E02", 272}, {"E12", 101}, {"E13", 72},
                                            {"E14", 191}, {"E15", 267}, {"E16", 90},  {"E21", 106}};
  std::string tipos;
  for (const auto& l : linhas) {
    const std::string tipo = l.substr(0, 3);
    ASSERT_TRUE(tamanhos.count(tipo)) << l;
    EXPECT_EQ(l.size(), tamanhos[tipo]) << l;
    tipos += tipo + " ";
  }
  // The fixed indexes below rest on this order: 3 is the E12, 4 to 12 the E13, 13 the E14, 14 to
  // 16 the E15, 17 and 18 the E16, 19 and 20 the E21.
  EXPECT_EQ(tipos, "E00 E01 E02 E12 E13 E13 E13 E13 E13 E13 E13 E13 E13 E14 E15 E15 E15 E16 E16 E21 E21 ");

  const std::string hoje = Hoje();
  EXPECT_EQ(linhas[0], "E00" + D(kSerie, 20) + " " + "01" + "ECF-IF " + D("BEMATECH", 20) + D("ECF-IF MP-20 FI", 20) +
                           "000055" "01" "11222333000181" "00111222333444" "00000000123456" +
                           D("SOFTWARE HOUSE LTDA", 40) + D("CAIXA", 40) + D("2.1", 10) + std::string(84, ' '));
  // The file covers one reduction, so the first and last CRZ are equal, and so are the first and
  // last dates.
  EXPECT_EQ(linhas[1], "E01" + D(kSerie, 20) + " " + "ECF-IF " + D("BEMATECH", 20) + D("ECF-IF MP-20 FI", 20) +
                           D("01.00.02", 10) + std::string(14, ' ') + "007" + kCNPJ + "ALT" + "000021" "000021" +
                           hoje + hoje + "01.00.00" + "PC5207 01.00.00");
  EXPECT_EQ(linhas[2], "E02" + D(kSerie, 20) + " " + D("ECF-IF MP-20 FI", 20) + kCNPJ + D("123456789012", 14) +
                           D("MERCADO EXEMPLO", 40) + D("RUA A, 10", 120) + "20200102030405" + "000001" +
                           Z("9876543", 18) + "01");
  // The stored CRZ and COO went up by the reduction; the issue time is now.
  EXPECT_EQ(linhas[3].substr(0, 72), "E12" + Prefixo() + "000021" "000103" "000002" + hoje);
  EXPECT_GE(linhas[3].substr(72, 14), antes);
  EXPECT_LE(linhas[3].substr(72, 14), depois);
  EXPECT_EQ(linhas[3].substr(86), Z("123456", 14) + "N");

  // The rates come first, then the other totals in this order, with codes padded to seven columns.
  // Amounts are in cents: 123.45 becomes 12345.
  const std::vector<std::string> e13 = {"01T1800" + Z("12345", 13), "02S0500" + Z("1000", 13),
                                        "AT     " + Z("50", 13),    "Can-T  " + Z("200", 13),
                                        "DT     " + Z("100", 13),   "F1     " + Z("310", 13),
                                        "I1     " + Z("530", 13),   "N1     " + Z("420", 13),
                                        "OPNF   " + Z("725", 13)};
  for (size_t i = 0; i < e13.size(); ++i) EXPECT_EQ(linhas[4 + i], "E13" + Prefixo() + "000021" + e13[i]);

  EXPECT_EQ(linhas[13], "E14" + Prefixo() + L14Esperada());
  const auto l15 = L15Esperadas();
  for (size_t i = 0; i < l15.size(); ++i) EXPECT_EQ(linhas[14 + i], "E15" + Prefixo() + l15[i]);
  EXPECT_EQ(linhas[17].substr(0, 76), "E16" + Prefixo() + "000102" "000010" "000000" "0000" "000000" "LX");
  // The reduction adds its own E16 after the X reading, and this one carries the new CRZ where the
  // X reading has zeros.
  EXPECT_EQ(linhas[18].substr(0, 76), "E16" + Prefixo() + "000103" "000010" "000000" "0000" "000021" "RZ");
  const auto l21 = L21Esperadas();
  EXPECT_EQ(linhas[19], "E21" + Prefixo() + l21[0]);
  EXPECT_EQ(linhas[20], "E21" + Prefixo() + l21[1]);

  // openssl judges the EAD line over every byte before it.
  const std::string linhaEAD = conteudo.substr(ead + 2);
  ASSERT_EQ(linhaEAD.rfind("EAD", 0), 0u);
  box_.Write("pub.pem", ChavesRFD().Publica);
  // The checked bytes include the line break before EAD; dropping it would make the verification
  // fail.
  box_.Write("dia.txt", conteudo.substr(0, ead + 2));
  box_.Write("assinatura.bin", HexParaBytes(linhaEAD.substr(3)));
  EXPECT_EQ(box_.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin dia.txt"), "Verified OK\n");
}

TEST_F(Venda, LinhaAlteradaAMaoSaiMarcadaESemHashContaComoIntegra) {
  Ativar();
  VendaCompleta();
  // A log edited by hand after it was written: its hash no longer matches.
  std::string e21 = LerArquivo(Log("e21.txt"));
  // The replacement has the same length, so the columns stay put and the hash is the sole
  // mismatch.
  e21.replace(e21.find("DINHEIRO"), 8, "DINHEIRA");
  box_.Write("RFD/00011204.466/log/e21.txt", e21);
  // And a line logged while the hash event gave nothing.
  rfd_->OnCalcHashLog = [](const std::string&, std::string& AHash) { AHash.clear(); };
  // An empty hash makes the line go out without the separator, and this line must later count as
  // intact.
  ecf_->LeituraX();
  EXPECT_EQ(Linhas(LerArquivo(Log("e16.txt"))).back().find("|$|"), std::string::npos);

  Driver().DadosRZ = DadosRZ();
  // The event is removed before the reduction, so the RZ line is hashed in the ordinary way again.
  rfd_->OnCalcHashLog = nullptr;
  ecf_->ReducaoZ();

  // The mark is made in the model field: its blanks, padding included, turn into question marks,
  // and the width stays 20.
  const std::string marcado = D(kSerie, 20) + " " + "ECF-IF?MP-20?FI?????" + "01";
  std::vector<std::string> e21s, e16s;
  for (const auto& l : Linhas(LerArquivo(rfd_->ArqDia()))) {
    if (l.rfind("E21", 0) == 0) e21s.push_back(l);
    if (l.rfind("E16", 0) == 0) e16s.push_back(l);
  }
  ASSERT_EQ(e21s.size(), 2u);
  EXPECT_EQ(e21s[0], "E21" + marcado + "000101" "000041" "000010" + D("DINHEIRA", 15) + Z("500", 13) + "N" + Z("0", 13));
  // The mark belongs to the altered line alone; its neighbour from the same log keeps the plain
  // prefix.
  EXPECT_EQ(e21s[1].substr(0, 46), "E21" + Prefixo());
  // The three are the sale's X reading, the one without a hash and the reduction; none is marked.
  ASSERT_EQ(e16s.size(), 3u);
  for (const auto& l : e16s) EXPECT_EQ(l.substr(0, 46), "E16" + Prefixo()) << l;
}

TEST_F(Venda, MudancaDeDiaFechaODiaAnteriorComOsDadosDaUltimaReducao) {
  const vero::rtl::TDateTime ontem = Date() - 1;
  // The date must be set before Ativar, so that the component starts with yesterday as its day.
  ecf_->Driver->Movimento = ontem;
  Ativar();
  ASSERT_EQ(rfd_->DiaMov(), ontem);
  VendaCompleta();

  // The printer moved on to today; its last Z data are yesterday's.
  Driver().Movimento = Date();
  Driver().DadosUltimaRZ = "[ECF]\r\nDataMovimento=" + FormatDateTime("dd/mm/yy", ontem) +
                           "\r\nNumCRZ=000031\r\nNumCOO=000099\r\n\r\n[Totalizadores]\r\nVendaBruta=10.00\r\n";
  // The path is taken now because ArqDia points to today's file once the day has changed.
  const std::string arqOntem = rfd_->ArqDia();
  // Opening a receipt is what makes the component notice the new date and close yesterday's file.
  ecf_->AbreCupom();

  ASSERT_TRUE(fs::exists(arqOntem));
  EXPECT_EQ(rfd_->DiaMov(), Date());
  EXPECT_NE(rfd_->ArqDia(), arqOntem);
  const auto linhas = Linhas(LerArquivo(arqOntem));
  // Columns 115 to 126 of the E01 hold the first and last CRZ.
  EXPECT_EQ(linhas[1].substr(115, 12), "000031000031");
  const std::string e12 = linhas[3];
  // These data describe a finished reduction, so 31 and 99 go in unchanged, unlike a reduction run
  // here, which adds one. NumCRO is absent and becomes zeros.
  EXPECT_EQ(e12.substr(0, 72), "E12" + Prefixo() + "000031" "000099" "000000" + FormatDateTime("yyyymmdd", ontem));
  // Yesterday's lines went into yesterday's file; today's receipt is open.
  int e14 = 0;
  for (const auto& l : linhas) e14 += l.rfind("E14", 0) == 0;
  EXPECT_EQ(e14, 1);
  EXPECT_FALSE(fs::exists(Log("e14.txt")));
  EXPECT_TRUE(fs::exists(Log("cupom.ini")));
  // The new day is kept.
  EXPECT_NE(LerArquivo(rfd_->GetArqINI()).find("DiaMov=" + FormatDateTime("yyyymmdd", Date()) + "\r\n"),
            std::string::npos);
}

TEST_F(Venda, AssinaturaDoHostRecebeOArquivoDeTrabalhoAntesDeIrParaOLugar) {
  Ativar();
  VendaCompleta();
  std::string recebido;
  rfd_->OnCalcEAD = [&](const std::string& AArquivo) {
    recebido = AArquivo;
    // While the handler runs, the final path must still be free: an unsigned file must not appear
    // there.
    EXPECT_FALSE(fs::exists(rfd_->ArqDia()));
    std::string t = LerArquivo(AArquivo);
    box_.Write("RFD/00011204.466/log/rfd.tmp", t + "EADASSINADOPELOHOST");
  };
  Driver().DadosRZ = DadosRZ();
  ecf_->ReducaoZ();
  EXPECT_EQ(recebido, Log("rfd.tmp"));
  const std::string conteudo = LerArquivo(rfd_->ArqDia());
  // 21 is the line break plus the 19 characters of the host's line, so nothing may be added after
  // it.
  EXPECT_EQ(conteudo.substr(conteudo.size() - 21), "\r\nEADASSINADOPELOHOST");
}

TEST_F(Venda, ImpressoraQueTruncaCortaOTotalDoItemSemRuidoDePontoFlutuante) {
  // Set before Ativar, like the movement date; it shows in the item lines as T in place of A.
  Driver().Arredondar = false;
  Ativar();
  ecf_->AbreCupom();
  ecf_->VendeItem("1", "A", "18", 1.25, 3.99);  // 4.9875
  ecf_->VendeItem("2", "B", "18", 1, 4.35);     // 4.35 * 100 is 434.99999999999994
  // No payment or closing is needed here: the X reading alone makes the pending items reach the
  // log.
  ecf_->LeituraX();
  const auto e15 = Linhas(LerArquivo(Log("e15.txt")));
  ASSERT_EQ(e15.size(), 2u);
  // Column 163 starts the item total and 218 the rounding letter with the decimals. 4.9875 is cut
  // to 498, where rounding would give 499.
  EXPECT_EQ(e15[0].substr(163, 14) + e15[0].substr(218, 3), Z("498", 14) + "T22");
  // Cutting the raw binary product would give 434, so the decimal value has to be settled first.
  EXPECT_EQ(e15[1].substr(163, 14) + e15[1].substr(218, 3), Z("435", 14) + "T22");
}

TEST_F(Venda, DiaSemNadaNaoGeraArquivo) {
  Ativar();
  rfd_->GerarArquivoRFD();
  EXPECT_FALSE(fs::exists(rfd_->ArqDia()));
  EXPECT_FALSE(fs::exists(Log("rfd.tmp")));
}

TEST_F(Venda, SemDadosDaReducaoNaoHaE12NemE13) {
  Ativar();
  VendaCompleta();
  rfd_->GerarArquivoRFD();
  const auto linhas = Linhas(LerArquivo(rfd_->ArqDia()));
  // With no reduction data the CRZ range of the E01 and the grand total of the E02 are zeros, not
  // blanks.
  EXPECT_EQ(linhas[1].substr(115, 12), "000000000000");
  EXPECT_EQ(linhas[2].substr(252, 18), std::string(18, '0'));
  EXPECT_EQ(linhas[3].substr(0, 3), "E14");
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
