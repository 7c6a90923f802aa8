// The Qt host's print and font dialogs, driven by a person played from a
// Qt timer: what they open on, what a confirmation answers, and a cancel
// that leaves the value alone.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListWidget>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "AppQt.h"
#include "monitor/window/QtUiHost.h"

namespace vero::monitor::janela::teste {
namespace {

struct CasoImpressora {
  const char* nome;
  std::vector<std::string> impressoras;
  std::string inicial;
  // The row the person picks before OK; none: Cancel.
  std::optional<int> escolha;
  // What the dialog showed selected, and whether OK could be pressed then.
  std::string vista;
  bool okHabilitado;
  bool confirmado;
  std::string depois;
};

TEST(HostQt, ThePrintDialogOpensOnThePrinterGivenAndAnswersTheOneChosen) {
  AppQt();
  const CasoImpressora casos[] = {
      {"escolhe outra", {"Caixa", "Escritorio"}, "Escritorio", 0, "Escritorio", true, true, "Caixa"},
      {"cancela", {"Caixa", "Escritorio"}, "Caixa", std::nullopt, "Caixa", true, false, "Caixa"},
      // Nothing proposed: OK waits for a choice.
      {"sem proposta", {"Caixa", "Escritorio"}, "", 1, "", false, true, "Escritorio"},
      {"nenhuma instalada", {}, "", std::nullopt, "", false, false, ""},
  };
  for (const CasoImpressora& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TQtUiHost host;
    std::string vista = "?";
    bool okHabilitado = false;
    TPessoa pessoa([&](QWidget* modal) {
      auto* lista = modal ? modal->findChild<QListWidget*>("impressoras") : nullptr;
      if (lista == nullptr || !modal->isVisible()) return false;
      auto* botoes = modal->findChild<QDialogButtonBox*>();
      const QList<QListWidgetItem*> escolhidas = lista->selectedItems();
      vista = escolhidas.isEmpty() ? "" : escolhidas.first()->text().toStdString();
      okHabilitado = botoes->button(QDialogButtonBox::Ok)->isEnabled();
      if (!caso.escolha) {
        botoes->button(QDialogButtonBox::Cancel)->click();
      } else {
        lista->setCurrentRow(*caso.escolha);
        botoes->button(QDialogButtonBox::Ok)->click();
      }
      return true;
    });
    std::string impressora = caso.inicial;
    EXPECT_EQ(host.EscolherImpressora(caso.impressoras, impressora), caso.confirmado);
    EXPECT_TRUE(pessoa.Concluido());
    EXPECT_EQ(vista, caso.vista);
    EXPECT_EQ(okHabilitado, caso.okHabilitado);
    EXPECT_EQ(impressora, caso.depois);
  }
}

// The installed families with a bold and an italic style of their own:
// the dialog shows only the styles a family has.
QStringList FamiliasComEstilos() {
  QStringList familias;
  for (const QString& f : QFontDatabase::families()) {
    bool negrito = false, italico = false;
    for (const QString& s : QFontDatabase::styles(f)) {
      negrito = negrito || (QFontDatabase::bold(f, s) && !QFontDatabase::italic(f, s));
      italico = italico || (QFontDatabase::italic(f, s) && !QFontDatabase::bold(f, s));
    }
    if (negrito && italico) familias << f;
  }
  return familias;
}

TEST(HostQt, TheFontDialogOpensOnTheFontGivenAndAnswersNameSizeAndStyle) {
  AppQt();
  const QStringList familias = FamiliasComEstilos();
  if (familias.size() < 2) GTEST_SKIP() << "fewer than two font families with bold and italic styles";
  const std::string primeira = familias.first().toStdString();
  const std::string ultima = familias.last().toStdString();
  for (bool aceitar : {true, false}) {
    SCOPED_TRACE(aceitar ? "OK" : "Cancel");
    TQtUiHost host;
    QFont aberta;
    TPessoa pessoa([&](QWidget* modal) {
      auto* caixa = qobject_cast<QFontDialog*>(modal);
      if (caixa == nullptr || !caixa->isVisible()) return false;
      aberta = caixa->currentFont();
      QFont nova(QString::fromStdString(ultima));
      nova.setPointSize(13);
      nova.setBold(true);
      nova.setUnderline(true);
      caixa->setCurrentFont(nova);
      if (aceitar) {
        caixa->accept();
      } else {
        caixa->reject();
      }
      return true;
    });
    TFonteDialogo fonte{primeira, 9, 255, false, true, false, false};
    EXPECT_EQ(host.EscolherFonte(fonte), aceitar);
    EXPECT_TRUE(pessoa.Concluido());
    EXPECT_EQ(aberta.family().toStdString(), primeira);
    EXPECT_EQ(aberta.pointSize(), 9);
    EXPECT_TRUE(aberta.italic());
    EXPECT_FALSE(aberta.bold());
    if (aceitar) {
      EXPECT_EQ(fonte.Nome, ultima);
      EXPECT_EQ(fonte.Tamanho, 13);
      EXPECT_TRUE(fonte.Negrito);
      EXPECT_TRUE(fonte.Sublinhado);
      EXPECT_FALSE(fonte.Riscado);
    } else {
      EXPECT_EQ(fonte.Nome, primeira);
      EXPECT_EQ(fonte.Tamanho, 9);
      EXPECT_TRUE(fonte.Italico);
    }
    // The colour is none of the dialog's business.
    EXPECT_EQ(fonte.Cor, 255u);
  }
}

}  // namespace
}  // namespace vero::monitor::janela::teste
