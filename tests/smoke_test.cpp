/*
 * Starts a default program and expects a visible main window, its caption and an 897 by 581 image.
 */
#include <gtest/gtest.h>

#include "mainwindow/tarvel.h"
#include "program.h"

TEST(Program, MainWindowHasDrawingArea) {
  gp::Program p;
  p.start();
  EXPECT_TRUE(p.tarvel().visible());
  EXPECT_EQ(p.tarvel().caption, "Tesmor Girder and Panel");
  EXPECT_EQ(p.tarvel().viewport.image.width(), 897);
  EXPECT_EQ(p.tarvel().viewport.image.height(), 581);
}
