// The software-house page, the RFD's SH_ fields and the private key that
// signs the fiscal record files, all kept in "swh.ini" beside the program.

#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/ArquivoSoftwareHouse.h"

namespace vero::monitor {

namespace {

// The page's edits, by the file field they hold.
struct TEditSwH {
  std::string_view Controle;
  std::string TDadosSwH::*Campo;
};
constexpr TEditSwH kEdits[] = {
    {"edSH_CNPJ", &TDadosSwH::CNPJ},
    {"edSH_RazaoSocial", &TDadosSwH::RazaoSocial},
    {"edSH_COO", &TDadosSwH::COO},
    {"edSH_IE", &TDadosSwH::IE},
    {"edSH_IM", &TDadosSwH::IM},
    {"edSH_Aplicativo", &TDadosSwH::Aplicativo},
    {"edSH_NumeroAP", &TDadosSwH::NumeroAplicativo},
    {"edSH_VersaoAP", &TDadosSwH::VersaoAplicativo},
    {"edSH_Linha1", &TDadosSwH::Linha1},
    {"edSH_Linha2", &TDadosSwH::Linha2},
    {"edSH_Site", &TDadosSwH::Site},
};

// The sub-page of pgSwHouse with the key editor.
constexpr int kPaginaChaveRSA = 1;

std::string ArquivoSwH() { return CaminhoCompleto(kArquivoSwH); }

bool EhPEM(const std::string& texto) { return texto.compare(0, 5, "-----") == 0; }

TDadosSwH DadosDaPagina(const TControles& controles) {
  TDadosSwH d;
  for (const TEditSwH& e : kEdits) d.*e.Campo = controles.Obter<TEdit>(e.Controle).Text();
  return d;
}

void PaginaParaRFD(const TControles& controles, vero::fiscal_printer::TVozuRFD& rfd) {
  const TDadosSwH d = DadosDaPagina(controles);
  rfd.SetSH_RazaoSocial(d.RazaoSocial);
  rfd.SetSH_COO(d.COO);
  rfd.SetSH_CNPJ(d.CNPJ);
  rfd.SetSH_IE(d.IE);
  rfd.SetSH_IM(d.IM);
  rfd.SetSH_NomeAplicativo(d.Aplicativo);
  rfd.SetSH_NumeroAplicativo(d.NumeroAplicativo);
  rfd.SetSH_VersaoAplicativo(d.VersaoAplicativo);
  rfd.SetSH_Linha1(d.Linha1);
  rfd.SetSH_Linha2(d.Linha2);
}

}  // namespace

void TFrmVeroRevaruz::LerSoftwareHouse() {
  const std::string arquivo = ArquivoSwH();
  if (!vero::rtl::FileExists(arquivo)) return;

  TDadosSwH d;
  {
    vero::rtl::TMemIniFile ini(arquivo);
    const bool valido = LerDadosSwH(ini, FHashSenha, d);
    fControles.Obter<TEdit>("edSH_CNPJ").SetText(d.CNPJ);
    if (!valido) throw vero::rtl::Exception("Arquivo \"swh.ini\" inválido.");
  }
  for (const TEditSwH& e : kEdits) fControles.Obter<TEdit>(e.Controle).SetText(d.*e.Campo);
  PaginaParaRFD(fControles, RFDDaFamiliaECF(ComponenteFamilia("ECF")));

  // The key itself never reaches the page.
  TMemo& mRSAKey = fControles.Obter<TMemo>("mRSAKey");
  try {
    std::string chave;
    VozuEAD1GetChavePrivada(chave);
    mRSAKey.SetText(
        "- Chave válida encontrada no arquivo \"swh.ini\"\r\n- Conteudo omitido por segurança. \r\n"
        "- Chave será utilizada para assinatura digital");
  } catch (const std::exception&) {
    mRSAKey.SetText("ATENÇÃO: Chave RSA Privada NÃO pode ser lida no arquivo \"swh.ini\".");
  }
}

void TFrmVeroRevaruz::LerChavePrivadaSwH(std::string& chave) {
  chave.clear();
  vero::rtl::TMemIniFile ini(ArquivoSwH());
  chave = LerRSASwH(ini, FHashSenha);
}

void TFrmVeroRevaruz::GravarSoftwareHouse() {
  vero::fiscal_printer::TVozuRFD& rfd = RFDDaFamiliaECF(ComponenteFamilia("ECF"));
  PaginaParaRFD(fControles, rfd);

  std::string atual;
  try {
    VozuEAD1GetChavePrivada(atual);
  } catch (const std::exception&) {
    atual.clear();
  }

  TDadosSwH d = DadosDaPagina(fControles);
  // The file keeps the CNPJ as the RFD holds it (digits only).
  d.CNPJ = rfd.SH_CNPJ();
  const std::string memo = fControles.Obter<TMemo>("mRSAKey").Text();
  const std::string rsa = EhPEM(memo) ? vero::rtl::Trim(memo) : std::string();

  vero::rtl::TMemIniFile ini(ArquivoSwH());
  GravarDadosSwH(ini, FHashSenha, d, rsa);
  ini.UpdateFile();

  if (rsa.empty() && atual.empty() && fControles.Obter<TCheckBox>("chRFD").Checked()) {
    fControles.Obter<TPageControl>("pgSwHouse").SetActivePageIndex(kPaginaChaveRSA);
    throw vero::rtl::Exception("Para trabalhar com RFD é necessário definir uma Chave Privada");
  }
  GravarLog("Dados da Sw.House gravados com sucesso");
}

void TFrmVeroRevaruz::VozuEAD1GetChavePrivada(std::string& chave) {
  LerChavePrivadaSwH(chave);
  if (chave.empty()) {
    const std::string memo = fControles.Obter<TMemo>("mRSAKey").Text();
    if (EhPEM(memo)) chave = memo;
  }
  if (chave.empty())
    throw vero::rtl::Exception(
        "Chave RSA Privada não especificada.\r\n- Selecione a aba \"Chave RSA\"\r\n- Calcule sua Chave Privada\r\n"
        "- Salve as configurações\r\n- Distribua a sua Chave Privada com o arquivo \r\n  criptografado \"swh.ini\"");
}

}  // namespace vero::monitor
